/*
 * Gives the channel editors their text-box input rules and the fill, show and hide logic of their
 * tone, code and squelch lists. These are free functions over the controls passed in, so both
 * editors use them without a shared widget. SetupChannelBoxes gives the boxes their key rules when
 * the controls are built. The list helpers run from the dialogs' loaders and click handlers.
 * RebuildSquelchList derives the squelch modes on offer from a full list kept alongside them and
 * keeps the choice made so far.
 */
#include "app/editors/channel/ModCHEditInput.h"

#include "app/kit/ModRidTextMenu.h"
#include "common/model/Frequency.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModToneTable.h"
#include "platform/System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <vector>

namespace ModCHEditInput {
namespace {

// Passes a typed character on to the box (where its character filter inserts it or not) and
// then sends the box a Tab keystroke, which moves the focus to the next control.
class TabAfterCharFilter : public QObject {
 public:
  TabAfterCharFilter(QLineEdit* box, kit::CharFilter chars)
      : QObject(box), box_(box), chars_(std::move(chars)) {}

  bool eventFilter(QObject*, QEvent* e) override {
    // While the copy of the key is being delivered, busy_ lets it pass, so this filter does not
    // handle its own resend and recurse.
    if (busy_ || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    if (t.size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    const QChar c = t.at(0);
    if (c.unicode() < 32 || c.unicode() > 126) return false;  // editing keys; non-ASCII is refused
    // Returning false hands the key on to the box, so the box's own character filter deals with it
    // and no Tab follows.
    if (chars_(c).isNull()) return false;                      // refused: the focus stays
    // The original key is consumed and a copy is delivered instead, so that the Tab can be sent
    // after the character is in place.
    QKeyEvent again(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
    busy_ = true;
    QCoreApplication::sendEvent(box_, &again);
    busy_ = false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(box_, &tab);
    return true;
  }

 private:
  QLineEdit* box_;
  kit::CharFilter chars_;
  bool busy_ = false;
};

}  // namespace

kit::CharFilter FreqChars() { return kit::Chars("0123456789.", false); }

kit::CharFilter NameChars() {
  return [](QChar c) {
    const auto u = c.unicode();
    // Printable ASCII except backslash and tilde.
    return u >= 32 && u <= 126 && c != '\\' && c != '~' ? c : QChar();
  };
}

void SetupTextBox(QLineEdit* box, kit::CharFilter chars, int maxLen) {
  kit::EnterAsTab(box);
  kit::BlockClipboardKeys(box);
  kit::SelectAllOnFocus(box);
  kit::SetCharFilter(box, std::move(chars), maxLen);
}

void TabAfterTypedChar(QLineEdit* box, kit::CharFilter chars) {
  // installed after the box's character filter, so it sees each key first
  box->installEventFilter(new TabAfterCharFilter(box, std::move(chars)));
}

void SetupChannelBoxes(const std::array<QLineEdit*, 11>& Text1, QLineEdit* Text2) {
  SetupTextBox(Text1[0], FreqChars(), 9);
  SetupTextBox(Text1[1], FreqChars(), 9);
  for (int i = 2; i <= 9; ++i) {
    // Each name box holds one character and jumps to the next control once it is typed.
    SetupTextBox(Text1[i], NameChars(), 1);
    TabAfterTypedChar(Text1[i], NameChars());
  }
  // The transmit box takes any ASCII character, while the receive and offset boxes take only
  // digits and a point.
  SetupTextBox(Text1[10], kit::Ascii(), 9);
  SetupTextBox(Text2, kit::Digits(), 5);
}

void HookBoxMenus(const std::array<QLineEdit*, 11>& Text1) {
  for (int i : {0, 1, 2}) ModRidTextMenu::HookTextMenu(Text1[i]);
}

void UnhookBoxMenus(const std::array<QLineEdit*, 11>& Text1) {
  for (int i : {0, 1, 2}) ModRidTextMenu::UnhookTextMenu(Text1[i]);
}

void ShowNameInBoxes(const std::array<QLineEdit*, 11>& Text1, int count, const std::string& ansiName) {
  const QString name = QString::fromStdString(platform::AnsiToUtf8(ansiName));
  // Boxes beyond the name's length are cleared: "AB" in six boxes gives A, B and four empty boxes.
  for (int k = 0; k < count; ++k) Text1[2 + k]->setText(k < name.size() ? name.mid(k, 1) : QString());
}

std::string NameOfBoxes(const std::array<QLineEdit*, 11>& Text1, int count) {
  QString name;
  for (int k = 0; k < count; ++k) {
    const QString c = Text1[2 + k]->text();
    // An empty box stands for a space, so the characters keep their places: "A", "" and "C" give
    // "A C".
    name += c.isEmpty() ? QString(" ") : c;
  }
  return platform::Utf8ToAnsi(name.toStdString());
}

bool HasStoredRxFreq(const std::string& field) {
  const auto first = field.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const auto last = field.find_last_not_of(' ');
  // A field that is blank, or that reads "FFFFFFFFF" with its spaces aside, counts as no stored
  // receive frequency.
  return field.compare(first, last - first + 1, "FFFFFFFFF") != 0;
}

void CompletePttIdCode(QLineEdit* Text2) {
  QString code = Text2->text();
  while (code.size() < 5) code += '0';
  Text2->setText(code);
}

QString TenthsText(int tenths) {
  QString s = QString::fromStdString(freq::FormatScaled(tenths, 1, 1, 1));
  // no integer digit before the point when the whole part is 0
  if (s.startsWith("0.")) s.remove(0, 1);
  else if (s.startsWith("-0.")) s.remove(1, 1);
  return s;
}

int TextToTenths(const QString& text) {
  const auto v = freq::ParseScaled(text.toStdString(), 1);
  // A value that does not parse, or lies outside the 16-bit range, gives 0; "12.3" gives 123.
  if (!v || *v > 32767 || *v < -32768) return 0;
  return static_cast<int>(*v);
}

void SetItem(QComboBox* list, int n, const QString& text) {
  if (n < list->count()) list->setItemText(n, text);
  else list->addItem(text);
}

int Position(const QComboBox* list) { return list->currentIndex() < 0 ? 0 : list->currentIndex(); }

void SelectPosition(QComboBox* list, int position) {
  if (list->count() == 0) {
    list->setCurrentIndex(-1);
    return;
  }
  // A position outside the list selects the first entry, and an empty list selects nothing.
  list->setCurrentIndex(position >= 0 && position < list->count() ? position : 0);
}

void SelectItemAt(QComboBox* list, int position) {
  ModPubFun::SelectComboText(*list, ModPubFun::GetComboItem(*list, position));
}

void FillDCSLists(QComboBox* rxDcs, QComboBox* txDcs) {
  rxDcs->clear();
  for (int n = 0; n < ModToneTable::DCSCodeCount; ++n) {
    const QString code = QString::fromStdString(ModPubFun::ValueToOctText(n, 3));
    SetItem(rxDcs, n, code);
    SetItem(txDcs, n, code);
  }
  while (txDcs->count() > ModToneTable::DCSCodeCount) txDcs->removeItem(txDcs->count() - 1);
}

int SignallingOfText(const QString& text) {
  if (text == "DTMF") return 1;
  if (text == "2Tone") return 2;
  if (text == "5Tone") return 3;
  return 0;
}

void FillCodeLists(const CodeLists& Combo4, const std::vector<int>& twoTone,
                   const std::vector<int>& fiveTone) {
  for (QComboBox* c : Combo4) c->clear();
  for (int n = 1; n <= 16; ++n) Combo4[0]->addItem("M" + QString::number(n));
  for (int k : twoTone) Combo4[1]->addItem(QString::number(k));
  for (int k : fiveTone) Combo4[2]->addItem(QString::number(k));
}

void ShowCodeListFor(const CodeLists& Combo4, QCheckBox* Check3, const QString& signallingText) {
  for (QComboBox* c : Combo4) c->hide();
  Check3->hide();
  // DTMF uses list 0, 2Tone list 1 and 5Tone list 2. No signalling leaves every code list hidden,
  // and Check3 stays hidden in every case.
  const int code = SignallingOfText(signallingText) - 1;
  if (code < 0) return;
  QComboBox* list = Combo4[code];
  list->show();
  list->setEnabled(true);
  list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void ShowToneListsFor(const ToneLists& Combo3, const InvertBoxes& Check2, int side, int toneType) {
  QComboBox* ctcss = Combo3[side];
  QComboBox* dcs = Combo3[2 + side];
  QCheckBox* invert = Check2[side];
  ctcss->hide();
  dcs->hide();
  invert->hide();
  if (toneType == 1) {
    ctcss->show();
    ctcss->setCurrentIndex(ctcss->count() > 0 ? 0 : -1);
  } else if (toneType == 2) {
    dcs->show();
    dcs->setCurrentIndex(dcs->count() > 0 ? 0 : -1);
    invert->show();
    invert->setEnabled(true);
    // A newly shown DCS choice starts with a two-state, unticked inversion box.
    invert->setTristate(false);
    invert->setChecked(false);
  }
}

void ShowStoredCodeList(const CodeLists& Combo4, int signalling, int dtmfNo, int twoToneNo,
                        int fiveToneNo) {
  switch (signalling) {
    case 1:
      Combo4[0]->show();
      SelectPosition(Combo4[0], dtmfNo);
      break;
    case 2:
      Combo4[1]->show();
      ModPubFun::SelectComboText(*Combo4[1], QString::number(twoToneNo));
      break;
    case 3:
      Combo4[2]->show();
      ModPubFun::SelectComboText(*Combo4[2], QString::number(fiveToneNo));
      break;
    default:
      break;
  }
}

void ShowStoredTone(const ToneLists& Combo3, const InvertBoxes& Check2, int side, int toneType,
                    int ctcss, int dcs, int invert,
                    const std::function<void(QCheckBox*, int)>& setCheck) {
  if (toneType == 1) {
    Combo3[side]->show();
    SelectPosition(Combo3[side], ctcss);
  } else if (toneType == 2) {
    Combo3[2 + side]->show();
    SelectPosition(Combo3[2 + side], dcs);
    Check2[side]->show();
    setCheck(Check2[side], invert);
  }
}

void EnableShownChoices(const ToneLists& Combo3, const CodeLists& Combo4, const InvertBoxes& Check2,
                        QCheckBox* Check3, bool enable) {
  std::vector<QWidget*> all(Combo3.begin(), Combo3.end());
  all.insert(all.end(), Combo4.begin(), Combo4.end());
  all.insert(all.end(), Check2.begin(), Check2.end());
  all.push_back(Check3);
  // Hidden controls keep their enabled state, which is why ShowToneListsFor and ShowCodeListFor
  // enable a list when they show it.
  for (QWidget* w : all)
    if (!w->isHidden()) w->setEnabled(enable);
}

void RebuildSquelchList(QComboBox* shown, QComboBox* full, int reverse, const QComboBox* rxToneType,
                        const QComboBox* txToneType, const QComboBox* signalling) {
  const QSignalBlocker blockShown(shown);
  const QSignalBlocker blockFull(full);
  // the choice made so far is kept in the full list
  if (!shown->currentText().isEmpty())
    ModPubFun::SelectComboText(*full, shown->currentText());
  else
    full->setCurrentIndex(full->count() > 0 ? 0 : -1);

  shown->clear();
  if (full->count() == 0) return;
  shown->addItem(full->itemText(0));
  // A reverse value other than 0 or 1 leaves only the first mode, with nothing selected.
  if (reverse != 0 && reverse != 1) {
    shown->setCurrentIndex(-1);
    return;
  }
  // With reverse ticked, the transmit tone type decides which modes are offered.
  const QComboBox* side = reverse == 1 ? txToneType : rxToneType;
  const bool tone = side->currentIndex() != 0;  // no selection counts as a tone
  const bool signal = signalling->currentIndex() >= 1;
  // With both a tone and signalling, full entries 0 to 4 are offered; with a tone only, entries 0
  // and 1; with signalling only, entries 0 and 2; with neither, entry 0.
  if (tone && signal) {
    for (int i = 1; i <= 4 && i < full->count(); ++i) shown->addItem(full->itemText(i));
  } else if (tone) {
    if (full->count() > 1) shown->addItem(full->itemText(1));
  } else if (signal) {
    if (full->count() > 2) shown->addItem(full->itemText(2));
  }
  // The earlier choice is selected again if it is still offered.
  ModPubFun::SelectComboText(*shown, full->currentText());
}

bool IsAmBand(const QString& rxText) {
  const auto f = freq::ParseMHz(rxText.toStdString());
  // 100 MHz up to, but not including, 200 MHz counts; a text that does not parse does not.
  return f && *f >= MHz(100) && *f < MHz(200);
}

}  // namespace ModCHEditInput
