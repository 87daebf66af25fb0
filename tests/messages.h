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
inline constexpr const char* kNotGif = "animacia sa uklada len ako .gif";
inline constexpr const char* kNothingShown = "najprv stlacte \"Spracuj udaje\"";

// The drawing area's context menu, and its question before a file is replaced (%1).
inline constexpr const char* kCopyPicture = "Kopirovat obrazok";
inline constexpr const char* kSavePicture = "Ulozit obrazok...";
inline constexpr const char* kSaveAnimation = "Ulozit animaciu...";
inline constexpr const char* kReplaceFile = "Subor %1 uz existuje. Nahradit ho?";

// The main window's captions, each with the field or control beside it.
inline constexpr const char* kLabel1 = "Zadaj  uhol otacania";  // two blanks
inline constexpr const char* kLabel6 = "Rychlost rotovania";
inline constexpr const char* kLabel7 = "Paleta farieb";
inline constexpr const char* kLabel2 = "Polomer";
inline constexpr const char* kLabel3 = "Pocet stran";
inline constexpr const char* kLabel9 = "Vyska tolmeka";
inline constexpr const char* kLabel4 = "Farba vyplne";
inline constexpr const char* kLabel5 = "Hrubka ciary";
// Its buttons, menus, and what a screen reader names the drawing area and
// the memo, and says of the palette's cell (%1 its colour, %2 its row, %3 its column).
inline constexpr const char* kButton1 = "Spracuj udaje";
inline constexpr const char* kButton2 = "Rotuj horizontalne";
inline constexpr const char* kButton4 = "Rotuj vertikalne";
inline constexpr const char* kButton3 = "Ukonci rotaciu";
inline constexpr const char* kFileMenu = "Subor";
inline constexpr const char* kQuit = "Koniec";
inline constexpr const char* kHelpMenu = "Pomoc";
inline constexpr const char* kAbout = "O programe";
inline constexpr const char* kDrawingArea = "Kresliaca plocha";
inline constexpr const char* kNotes = "Poznamky";
inline constexpr const char* kPaletteCell = "Farba #%1 (riadok %2, stlpec %3)";
// The About window's title and the captions that are not names.
inline constexpr const char* kAboutTitle = "O programe...";
inline constexpr const char* kAuthorCaption = "Autor programu:";
inline constexpr const char* kVersion = "Verzia 1.0";
// The save dialog: its title, labels, buttons and file types.
inline constexpr const char* kSaveDialogTitle = "Ulozit obrazok";
inline constexpr const char* kLookIn = "Priecinok:";
inline constexpr const char* kFileName = "Nazov suboru:";
inline constexpr const char* kFileType = "Typ suboru:";
inline constexpr const char* kSave = "Ulozit";
inline constexpr const char* kCancel = "Zrusit";
inline constexpr const char* kPngFiles = "Obrazok PNG (*.png)";
inline constexpr const char* kSvgFiles = "Obrazok SVG (*.svg)";
// The question's buttons, and the length a shortened box text ends with (%1).
inline constexpr const char* kYes = "Ano";
inline constexpr const char* kNo = "Nie";
inline constexpr const char* kCharacters = "(%1 znakov)";

}  // namespace messages
