/*
 * Produces the display model name from stored model text, hyphenating "VQMB72"; the band argument
 * is ignored.
 */
#include "model2/data/ModModel.h"

#include "common/model/ModShowFreFun.h"

namespace Model2::ModModel {

std::string GetShowModelName(const std::string& model, int /*band*/) {
  std::string name = ::ModShowFreFun::GetFixedText(model);
  return name == "VQMB72" ? "VQ-MB72" : name;
}

}  // namespace Model2::ModModel
