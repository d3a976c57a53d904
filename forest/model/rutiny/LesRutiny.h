#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform::ui {
class Progress;
}

// Plain routines of the shared forest model: settings files, the machine,
// texts, designations, numbers, code pages and the program version. None
// keeps state. Positions are 1-based; a blank is the space character; a
// "trimmed" text has blanks and control characters removed at both ends.

// --- Settings files, system and user interface -----------------------------

/// Writes one entry of a settings file; throws platform::text::IniFileError
/// (or EncodeError) when the file cannot hold it, writing nothing then.
void ZapisDoIni(const QString &FileName, const QString &Section, const QString &Key, const QString &Value);
/// Reads one entry of a settings file; Default when it is absent.
[[nodiscard]] QString CtiZIni(const QString &FileName, const QString &Section, const QString &Key,
                              const QString &Default);
/// The name of this computer.
[[nodiscard]] QString JmenoPocitace();
/// The warning beep.
void PipniVarovne();
/// The warning beep, then a plain message with Text.
void VarovnaZprava(const QString &Text);
/// Whether a file can be written in Folder (with or without a trailing
/// separator): writes and deletes "testZapi.pok" there.
[[nodiscard]] bool LzeZapisovatDoAdresare(const QString &Folder);
/// Shows Text as the state of a long operation in its progress report, when
/// one is given, and lets pending window events run.
void ZobrazPrubeh(const QString &Text, platform::ui::Progress *Prubeh = nullptr);

// --- Texts ------------------------------------------------------------------

[[nodiscard]] QString BezMezer(const QString &Text);
/// BezMezer, or "0" when nothing remains.
[[nodiscard]] QString BezMezerNeboNula(const QString &Text);
[[nodiscard]] QString BezZnaku(const QString &Text, QChar Ch);
/// Text when its digits make a number other than 0, else the empty text
/// (also when it has no digit): a zero printed as an empty cell.
[[nodiscard]] QString TextNeboPrazdny(const QString &Text);
/// The same rule under the names the print layouts and the workbooks use.
[[nodiscard]] inline QString PrazdnyProNulu(const QString &Text) { return TextNeboPrazdny(Text); }
[[nodiscard]] inline QString NulaJakoPrazdna(const QString &Text) { return TextNeboPrazdny(Text); }
/// Every separator "@$&" turned into three blanks.
[[nodiscard]] QString OddelovaceNaMezery(const QString &Text);
/// OddelovaceNaMezery of a text cut to 135 characters, and then before its
/// last "@" when a separator remains in it.
[[nodiscard]] QString OddelovaceNaMezery135(const QString &Text);
/// A text brought to one printed line (the owner line of the area table).
[[nodiscard]] inline QString TextNaJedenRadek(const QString &Text) { return OddelovaceNaMezery135(Text); }
/// The digits of Text, or "0" when there are none.
[[nodiscard]] QString CisliceNeboNula(const QString &Text);
[[nodiscard]] QString VyberCislice(const QString &Text);
/// The digits 1-9 of Text (every 0 removed).
[[nodiscard]] QString VyberCisliceBezNul(const QString &Text);
[[nodiscard]] QString JenPismenaACislice(const QString &Text);
/// The digits, "," and "-" of the trimmed text, each "." turned into ",".
[[nodiscard]] QString CisloSCarkou(const QString &Text);
[[nodiscard]] bool JenPismenaMezeryPomlcky(const QString &Text);
[[nodiscard]] bool JenCislice(const QString &Text);
[[nodiscard]] bool JenCisliceALomitka(const QString &Text);
/// Text without its last character when that is Ch.
[[nodiscard]] QString UberKoncovyZnak(const QString &Text, QChar Ch);
/// Text without every trailing Ch.
[[nodiscard]] QString UberKoncoveZnaky(const QString &Text, QChar Ch);
[[nodiscard]] QString DoplnZleva(const QString &Text, int Length, QChar Ch);
[[nodiscard]] QString DoplnZprava(const QString &Text, int Length, QChar Ch);
/// Splits at the first Separator; without it Before is Text and After empty.
void RozdelPodle(const QString &Text, const QString &Separator, QString &Before, QString &After);
/// The text after the first Sub; the whole Text when Sub does not occur.
[[nodiscard]] QString TextZa(const QString &Text, const QString &Sub);
[[nodiscard]] QString TextZaZnakem(const QString &Text, QChar Ch);
[[nodiscard]] QString TextPredZnakem(const QString &Text, QChar Ch);
[[nodiscard]] QString TextPredPoslednimZnakem(const QString &Text, QChar Ch);
[[nodiscard]] QString TextZaPoslednimZnakem(const QString &Text, QChar Ch);
/// Insert put before the last Ch; appended when Ch does not occur.
[[nodiscard]] QString VlozPredPosledniZnak(const QString &Text, QChar Ch, const QString &Insert);
/// Every Search replaced, left to right, replacements not searched again.
[[nodiscard]] QString NahradVse(const QString &Text, const QString &Search, const QString &Replacement);
/// Every "'" doubled. A text routine: SQL is never built from values.
[[nodiscard]] QString ZdvojApostrofy(const QString &Text);
/// The pieces of Text between separators "@$&"; the last piece always.
void RozdelDoSeznamu(QStringList &List, const QString &Text);
/// Whether Item is an item of the Sep-separated List.
[[nodiscard]] bool JeVSeznamuZnakem(QChar Sep, const QString &Item, const QString &List);
/// The items of a Sep-separated list without blanks, empty items and
/// repetitions.
[[nodiscard]] QString BezOpakovani(QChar Sep, const QString &Text);
/// Whether the text starts with "A" or "T".
[[nodiscard]] bool JeAno(const QString &Text);

// --- Designations -----------------------------------------------------------

/// Normalises a short designation: " 1a", "12 ", " 5 " (lower case).
void UpravKratkeOznaceni(QString &Text);
[[nodiscard]] QString UpraveneKratkeOznaceni(const QString &Text);
/// Every "/" or "\" part normalised by UpravKratkeOznaceni, joined by "/".
[[nodiscard]] QString UpravOznaceniPSK(const QString &Text);
/// UpravKratkeOznaceni with a leading "0" as a blank; " " for an empty part.
[[nodiscard]] QString UpravCastOznaceniBezNuly(const QString &Text);
[[nodiscard]] QString UpravOznaceniPSKBezNul(const QString &Text);
/// The next stand-group designation (" 1a" -> " 1b", "12 " -> "12a").
[[nodiscard]] QString DalsiOznaceniPSK(const QString &Text);
/// Normalises a short code (the forest region): " 5b"; "XXX" stays.
void UpravKratkyKod(QString &Text);
/// UpravKratkyKod padded with blanks to 3 characters.
void UpravKratkyKodNa3(QString &Text);
/// A species abbreviation: upper case, no blanks, 3 characters.
void UpravZkratkuDreviny(QString &Text);
/// Digit, capital letter, digit (blanks ignored).
[[nodiscard]] bool JeKodLT(const QString &Text);
/// Exactly 3 characters: blank or digit, digit, blank or a-z.
[[nodiscard]] bool JeCastOznaceniPSK(const QString &Text);
/// Every "/" part passes JeCastOznaceniPSK.
[[nodiscard]] bool JeOznaceniPSK(const QString &Text);

// --- Numbers ----------------------------------------------------------------

/// The number of the text's digits; 0 when it does not fit.
[[nodiscard]] int TextNaCislo(const QString &Text);
/// The number in the text (blanks ignored, "." or "," as decimal separator);
/// 0 when it is not one.
[[nodiscard]] double TextNaReal(const QString &Text);
/// "," turned into "."; "null" for an empty text. A text routine: SQL is
/// never built from values.
[[nodiscard]] QString CisloProSQL(const QString &Text);
[[nodiscard]] QString CarkyNaTecky(const QString &Text);

/// Number formats of CisloNaTextSTeckou.
enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

/// The value formatted with a decimal point. ffFixed: Digits places;
/// ffNumber: the same with the thousands grouped by blanks; ffExponent:
/// Precision significant digits and at least Digits exponent digits;
/// ffGeneral: the shortest form with at most Precision significant digits.
/// Fixed forms with more than Precision whole digits fall back to ffGeneral.
[[nodiscard]] QString CisloNaTextSTeckou(double Value, TFloatFormat Format, int Precision, int Digits);
/// Whether A and B agree when rounded to n decimal places (n at most 6).
[[nodiscard]] bool ShodaNaDesetinnaMista(double A, double B, int n);
/// X rounded to 6 decimal places, halves to even.
[[nodiscard]] double Zaokrouhli6(double X);
/// X rounded to a multiple of 10^n, halves away from zero.
[[nodiscard]] double ZaokrouhliNaRad(int n, double X);
/// Base to the power Exponent as the growth models need it. Throws
/// std::domain_error for a negative base with an exponent other than 2..5.
[[nodiscard]] double Mocnina(double Base, double Exponent);
[[nodiscard]] int VetsiZDvou(int A, int B);
[[nodiscard]] int MensiZDvou(int A, int B);
/// Whether the code New raises Old (texts compared character by character,
/// so "9" is above "10"; "0" and empty codes rank lowest).
[[nodiscard]] bool NovaHodnotaVyssi(const QString &New, const QString &Old);
/// The date "d.m.yyyy" as an Oracle date text ('05-BŘE-2012'); "null" unless
/// day, month and year are numbers and the month is 1..12. A text routine:
/// SQL is never built from values.
[[nodiscard]] QString DatumProOracle(const QString &Text);

// --- Code pages -------------------------------------------------------------

/// The 38 Czech and Slovak letters without their diacritics.
[[nodiscard]] QString BezDiakritiky(const QString &Text);
/// The text as code page 852 bytes of the model's text files: Windows-1250,
/// with the 38 letters in their 852 bytes. Throws
/// platform::text::EncodeError for a character Windows-1250 lacks.
[[nodiscard]] QByteArray Cp1250NaLatin2(const QString &Text);
/// Cp1250NaLatin2 with the separators "@" and "&" of the data-standard files
/// turned into blanks.
[[nodiscard]] QByteArray Cp1250NaLatin2ProFST(const QString &Text);
/// Code page 852 bytes of the model's text files as text.
[[nodiscard]] QString Latin2NaCp1250(const QByteArray &Text);
/// Owner names of the DBF tables of the GIS area exports as text.
[[nodiscard]] QString DbfTextNaCp1250(const QByteArray &Text);

// --- Program version --------------------------------------------------------

/// The running program's file version, "major.minor.release.build".
[[nodiscard]] QString VerzeSouboruProgramu();
/// The release description of the running program's version.
[[nodiscard]] QString PopisVerzeProgramu();
/// The release description of the given file version.
[[nodiscard]] QString PopisVerzeProgramu(const QString &VerzeSouboru);
/// The running program's major version, two digits at least ("09").
[[nodiscard]] QString HlavniCisloVerze();
/// The major number of the given file version, two digits at least.
[[nodiscard]] QString HlavniCisloVerze(const QString &VerzeSouboru);
