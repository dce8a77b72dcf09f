/*
 * Builds a one-box password dialog whose maximum length and character filter both come from
 * Mod_Matrix::PasswordLength, with clipboard keys blocked and Enter acting as Tab. Form_Load first
 * marks the prompt as cancelled in Mod_Matrix::FilePasswordCancelled, then fills the box with the
 * offered text. Only OK clears that flag and stores the fixed text in Entered. Ask runs one dialog
 * and returns Entered only when it was accepted; Install points Mod_Matrix::PasswordPrompt at Ask.
 */
#include "model2/shell/Frm_File_Password.h"

#include "app/kit/Kit.h"
#include "common/model/ModPubFun.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/data/Mod_Matrix.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Model2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Frm_File_Password::Frm_File_Password(const std::string& offered, QWidget* parent)
    : KitDialog(parent), offered_(offered) {
  setObjectName("Frm_File_Password");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  // The same limit is passed to the character filter below, so typed and pasted input both stop at
  // PasswordLength characters.
  Text1->setMaxLength(static_cast<int>(Mod_Matrix::PasswordLength));
  // Masked: the password neither shows nor can be copied or dragged out of the box.
  Text1->setEchoMode(QLineEdit::Password);
  Label1->setBuddy(Text1);
  kit::SetCharFilter(Text1, kit::Chars("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", /*raiseCase=*/true),
                     static_cast<int>(Mod_Matrix::PasswordLength));
  kit::BlockClipboardKeys(Text1);
  kit::EnterAsTab(Text1);
  kit::SelectAllOnFocus(Text1);
  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");

  kit::Place(Text1, 1560, 240, 2295, 315);
  kit::Place(CommandOK, 1200, 840, 1215, 375);
  kit::Place(CommandCancel, 2640, 840, 1215, 375);
  setFixedSize(kit::Twips(4095), kit::Twips(1455));

  connect(CommandOK, &QPushButton::clicked, this, &Frm_File_Password::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &Frm_File_Password::CommandCancel_Click);
}

void Frm_File_Password::Form_Load() {
  // Set before anything else, so Cancel or closing the window leaves it true; CommandOK_Click is
  // the only place that sets it false.
  Mod_Matrix::FilePasswordCancelled = true;
  Text1->setText(Q(offered_));
  SetCaptions();
  Text1->setFocus();
}

void Frm_File_Password::SetCaptions() {
  setWindowTitle(Q(ModMain::LangText(ModMain::FilePasswordSetText)));
  Label1->setText(Q(ModMain::LangText(ModMain::FilePasswordText)));
  kit::AlignLabel(Label1, Text1, 50);
  ::ModPubFun::SetOKCancelCaption(*this);
}

void Frm_File_Password::CommandOK_Click() {
  Mod_Matrix::FilePasswordCancelled = false;
  Entered = ModShowFreFun::GetFixedText(Text1->text().toStdString());
  accept();
}

void Frm_File_Password::CommandCancel_Click() { reject(); }

std::optional<std::string> Frm_File_Password::Ask(const std::string& offered) {
  Frm_File_Password dlg(offered);
  // Any result other than Accepted, including a closed window, gives nullopt, so an empty password
  // confirmed with OK still differs from no answer.
  if (dlg.Show() != QDialog::Accepted) return std::nullopt;
  return dlg.Entered;
}

// Must run before the data files ask for a password, or the prompt pointer does not reach this
// dialog.
void Frm_File_Password::Install() { Mod_Matrix::PasswordPrompt = &Frm_File_Password::Ask; }

}  // namespace Model2
