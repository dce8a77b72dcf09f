#pragma once
// The radio's embedded production and dealer information, read-only: it shows the information
// record as it stands when the dialog loads and changes nothing, neither the record nor anything
// else.
//
// The printed report loads it without showing it (Load()) and reads the captions of Label2,
// Label1(0-13) and Frame1 and the texts of Text1(0-11) (Text1Text) and Combo1(0-1). The repair
// reason, Text1(4), has several lines: it is the box Text1_4, and Text1[4] stays empty.
//
// A model with another information block gives its record, its model text, its band list and the
// rule from band to list entry in a Profile.
#include "app/kit/KitDialog.h"
#include "common/model/Records.h"

#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMG : public KitDialog {
  Q_OBJECT
 public:
  struct Profile {
    std::function<const RadioInfoRecord&()> Info;
    // The only entry of the model list.
    std::function<QString(const RadioInfoRecord&)> ModelText;
    // Entries of the band list, and the entry a band shows (one outside the list shows entry 0).
    QStringList BandTexts;
    std::function<int(int band)> BandItem;
    // The area code shown as a fixed text (cut at a NUL, trailing blanks removed) or unchanged.
    bool AreaCodeFixed = true;
    bool HelpShown = true;
    // Twips the dialog, its boxes and lists and the dealer frame are wider by, so that the
    // longest band text shows whole.
    double Wider = 0;
  };
  // The first model: ModGlobeV::RadioInfo, the program's model name, "Band 1" to "Band 4".
  static Profile FirstModel();

  explicit FrmEMG(QWidget* parent = nullptr);
  explicit FrmEMG(Profile profile, QWidget* parent = nullptr);

  std::array<QLineEdit*, 12> Text1{};  // [4] stays empty: see Text1_4
  QPlainTextEdit* Text1_4 = nullptr;
  std::array<QComboBox*, 2> Combo1{};  // 0 model, 1 band
  QLabel* Label2 = nullptr;
  std::array<QLabel*, 14> Label1{};
  QGroupBox* Frame1 = nullptr;  // the dealer information
  QPushButton* CommandClose = nullptr;
  QPushButton* CommandHelp = nullptr;  // no action

  // The text of box Text1(index), the repair reason included; empty for another index.
  QString Text1Text(int index) const;

  // Shows the information record in the controls.
  void ShowByData();

 public slots:
  void CommandClose_Click();

 protected:
  void Form_Load() override;

 private:
  void Build();
  void SetCaptions();

  Profile profile_;
};
