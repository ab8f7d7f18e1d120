#pragma once

#include <string>

class CData;

// The course in one line of text, word by word in id order from 1:
// "text[spelling] N:text/toLearn/right/wrong E:text=translation G:group; "
std::string DumpCourse(const CData& data);
