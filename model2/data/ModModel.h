#pragma once
// Display form of the second model's model text.
#include <string>

namespace Model2::ModModel {

// The model text with trailing blanks removed and cut before its first NUL; "VQMB72" is shown
// "VQ-MB72". The band does not change the result.
std::string GetShowModelName(const std::string& model, int band);

}  // namespace Model2::ModModel
