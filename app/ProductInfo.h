#pragma once

// The product's addresses and author line, kept here alone.
// PLACEHOLDERS: the real web site and donation address are still to be
// filled in before a release.
namespace ProductInfo {
inline const char* const WebSite = "https://tarmelo.example.org/";
inline const char* const AuthorLine = "Author: the Tarmelo developers";
inline const char* const DonationAddress = "donate@tarmelo.example.org";
} // namespace ProductInfo
