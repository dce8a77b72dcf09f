/*
 * Fills the built-in message and caption tables at start-up and picks the entry for the language
 * in force. Each table holds an unused [0], English at [1] and Chinese at [2]; InitMessageTexts
 * must run before LangText is used, or every entry read is empty.
 */
#include "common/model/ModMainText.h"

#include "common/model/ModGlobeV.h"

namespace ModMain {

std::array<LangTable, 3> CommTitleText;
LangTable PercentText;
LangTable ReadConfirmText;
LangTable WriteConfirmText;
LangTable ModelErrorText;
LangTable RadioKilledText;
LangTable RadioStunnedText;
LangTable VersionErrorText;
LangTable BandErrorText;
LangTable ClearAllText;
LangTable FileErrorText;
LangTable OverwriteText;
LangTable FileModifiedText;
LangTable DataFileText;
LangTable ClearFreqText;
LangTable WarningText;

void InitMessageTexts() {
  // Line breaks inside a confirmation are CR LF pairs, as in "Read data from radio.\r\nDo you wish
  // continue?".
  const std::string crlf = "\r\n";
  // CommTitleText[0] is left empty; only read mode 1 and write mode 2 get titles.
  CommTitleText[1] = {"", "Read data from radio", "从对讲机读取数据"};
  CommTitleText[2] = {"", "Write data to radio", "向对讲机写入数据"};
  PercentText = {"", "Completion percentage:", "完成进度:"};
  ReadConfirmText = {"", "Read data from radio." + crlf + "Do you wish continue?",
                     "从对讲机读取数据。" + crlf + "是否继续？"};
  WriteConfirmText = {"", "Write data to radio." + crlf + "Do you wish continue?",
                      "向对讲机写入数据。" + crlf + "是否继续？"};
  ModelErrorText = {"", "Model type is wrong. Overwrite?", "机型类型错误。"};
  RadioKilledText = {"", "Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"};
  RadioStunnedText = {"", "Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"};
  VersionErrorText = {"", "Version is wrong. Overwrite?", "版本错误。"};
  BandErrorText = {"", "Frequencys is wrong!", "频段类型错误！"};
  ClearAllText = {"", "All data will be cleared.", "所有数据将被清空。"};
  FileErrorText = {"", "file error.", "文件错误。"};
  OverwriteText = {"", "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
  FileModifiedText = {"", "File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
  DataFileText = {"", "Data File", "数据文件"};
  ClearFreqText = {"", "Frequency data will be cleared.", "频率数据将被清除。"};
  WarningText = {"", "Warning", "警告"};
}

const std::string& LangText(const LangTable& table) {
  // Only index 2 picks Chinese; 0, 1 or any other value picks English, so an unset language still
  // shows text.
  return table[ModGlobeV::LangIndex == 2 ? 2 : 1];
}

}  // namespace ModMain
