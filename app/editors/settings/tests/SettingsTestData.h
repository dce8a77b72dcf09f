#pragma once
// New data of band type 0 in a temporary program folder with the built-in language files, and
// message boxes answered by a script, for the settings dialogs' tests.
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <memory>

void vqInitBuiltinResources();

namespace settingstest {

class Data {
 public:
  Data() {
    static const bool resources = (vqInitBuiltinResources(), true);
    (void)resources;
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    ModMain::SetLanguage(1);
    NewData(0);
  }
  // New data of a band type, without the band default file.
  static void NewData(int bandType) {
    ModMain::BandType = static_cast<Integer>(bandType);
    ModPreFile::ApplyBandType(ModMain::BandType);
    ModGlobeV::ChannelListKind = 0;
    ModGlobeV::WorkingRadioData = RadioDataRecord{};
    ModDataDefine::WorkingChannels = ChannelTable{};
    ModGlobeV::SkipFirstRunInit = true;
    ModDataDefine::InitRadioData();
  }
  // Normal channels with these numbers, in this order.
  static void SetChannels(std::initializer_list<int> numbers) {
    int i = 0;
    for (int n : numbers) {
      ChannelRecord c;
      c.ChannelNo = static_cast<Integer>(n);
      c.Valid = 1;
      c.RxFreq = "014500000";
      ModDataDefine::WorkingChannels[static_cast<std::size_t>(i++)] = c;
    }
    ModGlobeV::WorkingRadioData.ChannelCount = static_cast<Integer>(i);
  }
  const std::vector<platform::MsgBoxRequest>& Messages() const { return msg_->shown; }

 private:
  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
};

inline QStringList Items(const QComboBox* list) {
  QStringList l;
  for (int i = 0; i < list->count(); ++i) l << list->itemText(i);
  return l;
}

// Pastes the clipboard into a box through its context menu's Paste.
inline bool PasteFromMenu(QWidget* box) {
  QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(box, &e);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  auto* paste = menu->findChild<QAction*>("edit-paste");
  if (paste) paste->trigger();
  menu->close();
  return paste != nullptr;
}

}  // namespace settingstest
