#pragma once

#include <wx/translation.h>

// The product's addresses and author line, kept here alone.
// PLACEHOLDERS: the real web site and donation address are still to be
// filled in before a release.
namespace ProductInfo {
// The program's name, the caption of its boxes that have none of their own.
inline const char* const Name = "Tarmelo";
inline const char* const WebSite = "https://tarmelo.example.org/";
// Shown through the catalog (wxGetTranslation), like every text of the about box.
inline const char* const AuthorLine = wxTRANSLATE("Author: the Tarmelo developers");
inline const char* const DonationAddress = "donate@tarmelo.example.org";
} // namespace ProductInfo
