#pragma once

#include <wx/stream.h>

#include <string>

// Keeps what is written, as a string grows (a memory stream grows by small
// steps, which a text of many megabytes makes slow).
class StringOutput : public wxOutputStream
{
public:
    std::string bytes;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        bytes.append(static_cast<const char*>(buffer), size);
        return size;
    }
};
