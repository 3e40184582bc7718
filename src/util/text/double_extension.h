#pragma once

#include <string>

// Money, income and fans outgrow every button, so they are shown with one suffix for each power of 1000: K, M, B, T,
// then aa to zz. The variants differ in how many decimals they keep; all of them cut, so that a price never looks
// affordable before it is.
namespace kelvario::DoubleExtension {

// Builds the suffix table, so that the first screen does not have to.
void InitSuffixes();

std::string Minify(double num);  // 999, 1K, 1.9M
std::string MinifyFormat(double num);
std::string MinifyInt(double num);  // 999, 1K, 1M
std::string MinifyIntFormat(double num);
std::string MinifyUpgradePrice(double num);  // 12.3K, 123K
std::string MinifyFormatUpgradePrice(double num);
std::string MinifyTitle(double num);         // 12.3 (rounded), 1.00K
std::string MinifyTitleSpecial(double num);  // 12 (rounded), 1K
std::string MinifyFormatTitle(double num);   // MinifyTitle of FloorTitle
std::string MinifyFormatTitleSpecial(double num);
std::string FloorMinifyFormat(double num);  // Minify of Floor

// Rounds away the noise of sums below 1000.
double FloorTitle(double d);

// To `digits` significant digits, halves to even. Values of 0 or less stay as they are.
double Round(double d, int digits);

// Down to three significant digits. Values of 0 or less stay as they are.
double Floor(double d);

// Scale `num` down to its suffix, to two decimals, and answer the suffix or its number (K is 1, none is 0).
std::string GetUnit(double& num);
int GetUnitIndex(double& num);

std::string PercentageWithSign(double num);  // 0.07 gives +7%

bool IsFull(float progress);
bool IsFull(double progress);

}  // namespace kelvario::DoubleExtension
