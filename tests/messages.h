#pragma once
// The texts the program shows, as the user reads them, for every test that
// checks one.

namespace messages {

inline constexpr const char* kAngleLow = "Uhol otacania musi byt vetcsi ako 0, uhol bol nastaveny na 1";
inline constexpr const char* kAngleHigh = "Uhol otacania musi byt mensi ako 361, uhol bol nastaveny na 360";
inline constexpr const char* kInterval = "Rychlost otacania musi byt vetcsia ako 10, rychlost bola nastavena na 10";
inline constexpr const char* kRadius = "Polomer musi byt vetcsi ako 20, polomer je nastaveny na 20";
inline constexpr const char* kSides =
    "Pocet stran Tolmeka musi byt vetcsi ako 4, pocet stran Tomleka je nastaveny na 4";
inline constexpr const char* kHeight = "Vyska musi byt vetcsia ako 150, vyska je nastaveny na 150";
// The error boxes' texts, without the full stop the box adds.
inline constexpr const char* kOutOfMemory = "Out of memory";
// A picture not saved: the file's name (%1) and why (%2).
inline constexpr const char* kSaveFailed = "Obrazok sa nepodarilo ulozit do suboru %1: %2";
inline constexpr const char* kNotPngOrSvg = "obrazok sa uklada len ako .png alebo .svg";

// The drawing area's context menu, and its question before a file is replaced (%1).
inline constexpr const char* kCopyPicture = "Kopirovat obrazok";
inline constexpr const char* kSavePicture = "Ulozit obrazok...";
inline constexpr const char* kReplaceFile = "Subor %1 uz existuje. Nahradit ho?";

}  // namespace messages
