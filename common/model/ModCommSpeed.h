#pragma once
#include <string>

namespace ModCommSpeed {

// When neither text is empty and both are equal, the last character of text, read as a hex digit,
// is incremented modulo 16 and written back in upper case (9 -> A, F -> 0).
void IncLastHexDigit(const std::string& reference, std::string& text);

}  // namespace ModCommSpeed
