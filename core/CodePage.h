#pragma once

#include <string>
#include <string_view>

namespace core {

inline constexpr int kUtf8CodePage = 65001;
inline constexpr int kDefaultSystemCodePage = 1252;

// Single- and double-byte code pages (1250-1258, 437, 874, 932, 936, 949, 950, ...) and 65001 (UTF-8), as
// the system converts them (core/SystemText.h). Characters that the target cannot
// represent, and bytes that are not valid in the source, become "?". An unknown code page raises Error 5.
std::string DecodeCodePage(std::string_view bytes, int codePage);
std::string EncodeCodePage(std::string_view utf8, int codePage);
// Whether DecodeCodePage gives the bytes as they stand: in UTF-8, or ASCII in a code page that keeps it.
bool DecodesUnchanged(std::string_view bytes, int codePage);
// Whether DecodeCodePage and EncodeCodePage can use the code page.
bool IsKnownCodePage(int codePage);

// The system ANSI code page: Windows' own; on POSIX the setting COURSEHOST_ACP (decimal), 1252 when unset or
// not a known code page.
int SystemCodePage();
// The ANSI code page of a Windows locale id (1033 -> 1252, 1049 -> 1251, 1041 -> 932, ...); an unknown
// locale gets SystemCodePage().
int CodePageOfLocale(int localeId);

} // namespace core
