#pragma once
// Text encodings at the edge between files and screen: files hold Windows-1252 bytes (or Symbol
// font codes); the UI shows Unicode. Strings in UTF-8 are std::string as well.

#include <optional>
#include <string>

namespace corvessa {

// Windows-1252 bytes to UTF-8. The five unassigned bytes map to the C1 controls of the same value.
std::string cp1252ToUtf8(const std::string& bytes);
// UTF-8 to Windows-1252; a character with no byte becomes '?'. Malformed UTF-8 is taken byte by byte.
std::string utf8ToCp1252(const std::string& utf8);
// UTF-8 to Windows-1252 when every character has a byte; nothing otherwise.
std::optional<std::string> utf8ToCp1252Exact(const std::string& utf8);
// The first character of utf8 that has no Windows-1252 byte, as UTF-8 ("" when there is none).
std::string firstCharacterOutsideCp1252(const std::string& utf8);
// The Unicode character of one Windows-1252 byte, and back (0 when there is none).
char32_t cp1252ToUnicode(unsigned char byte);
unsigned char unicodeToCp1252(char32_t c);

// The Unicode character the Symbol font shows for code 32..255; codes it leaves empty give a space.
char32_t symbolToUnicode(unsigned char code);
// Symbol-font bytes to UTF-8, for display.
std::string symbolToUtf8(const std::string& bytes);

std::string utf8Encode(char32_t c);

}  // namespace corvessa
