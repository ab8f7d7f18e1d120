#pragma once

// The character sets a CSV file is read in, as the import dialog offers them.
enum class CsvCharset {
    Local, // the character set of the user's locale
    Utf8,
};
