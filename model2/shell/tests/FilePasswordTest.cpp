// The file-password dialog, offscreen: captions, the masked box and what gets into it, and the
// dialog as the data files' password prompt.
#include "app/kit/Kit.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/Mod_Matrix.h"
#include "model2/shell/Frm_File_Password.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace M = Model2;

class FilePasswordTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;

  int dialogs_ = 0;  // password dialogs acted on

  // Runs action on the password dialog once it is shown modal.
  void OnDialog(const std::function<void(M::Frm_File_Password*)>& action) {
    QTimer::singleShot(0, this, [this, action] {
      auto* d = qobject_cast<M::Frm_File_Password*>(QApplication::activeModalWidget());
      if (!d) return;
      ++dialogs_;
      action(d);
    });
  }
  static void TypeAndOK(M::Frm_File_Password* d, const QString& keys) {
    d->Text1->selectAll();
    QTest::keyClicks(d->Text1, keys);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
  }
  // The context menu's Paste, as a person would pick it.
  static void PasteFromMenu(QLineEdit* box) {
    QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &e);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = menu->findChild<QAction*>("edit-paste");
    QVERIFY(paste);
    paste->trigger();
    menu->close();
  }

 private slots:
  void init() {
    dialogs_ = 0;
    dir_ = std::make_unique<testenv::TempProgramDir>(true, "model2");
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    M::ModMain::InitMessageTexts();
    M::ModGlobeV::SkipFirstRunInit = true;
    M::ModDataDefine::InitRadioData();
    M::Mod_Matrix::FilePassword.clear();
    M::Frm_File_Password::Install();
  }
  void cleanup() {
    M::Mod_Matrix::PasswordPrompt = nullptr;
    M::Mod_Matrix::FilePassword.clear();
    M::ModGlobeV::SkipFirstRunInit = false;
    msg_.reset();
    dir_.reset();
  }

  void captionsAndTheMaskedBox() {
    M::Frm_File_Password dlg("AB12");
    dlg.Load();
    QCOMPARE(dlg.windowTitle(), QString("File Password Set"));
    QCOMPARE(dlg.Label1->text(), QString("File Password"));
    QCOMPARE(dlg.CommandOK->text(), QString("OK"));
    QCOMPARE(dlg.CommandCancel->text(), QString("Cancel"));
    QCOMPARE(dlg.Label1->geometry().right() + 1, dlg.Text1->x() - kit::Twips(50));
    QCOMPARE(dlg.Text1->text(), QString("AB12"));  // the text offered
    QCOMPARE(dlg.Text1->echoMode(), QLineEdit::Password);
    QVERIFY(M::Mod_Matrix::FilePasswordCancelled);
    QVERIFY(!dlg.CommandOK->isDefault() && !dlg.CommandOK->autoDefault());
  }

  void keysAndPasteObeyTheAlphabet() {
    M::Frm_File_Password dlg("");
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.Load();
    QLineEdit* box = dlg.Text1;
    box->setFocus();

    QTest::keyClicks(box, "ab-1 2!");  // small letters raised, everything else refused
    QCOMPARE(box->text(), QString("AB12"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString("AB1"));
    QTest::keyClicks(box, "cdefghijklmn");  // ten characters at most
    QCOMPARE(box->text(), QString("AB1CDEFGHI"));

    // the paste keystroke is dropped; the menu's Paste inserts what the rule lets through
    box->clear();
    QApplication::clipboard()->setText("x9-y#z.7");
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), QString());
    PasteFromMenu(box);
    QCOMPARE(box->text(), QString("X9YZ7"));

    // nothing can be copied or cut out of the box
    QApplication::clipboard()->setText("unchanged");
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Copy);
    QTest::keySequence(box, QKeySequence::Cut);
    box->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("unchanged"));
    QCOMPARE(box->text(), QString("X9YZ7"));

    // Enter moves on to the next control and confirms nothing
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(dlg.isVisible());
    QVERIFY(!box->hasFocus());

    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    QCOMPARE(dlg.Entered, std::string("X9YZ7"));
    QVERIFY(!M::Mod_Matrix::FilePasswordCancelled);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
  }

  // With the keyboard alone: the password typed into the box, Enter moves on to OK and Enter on
  // OK confirms it, with Return as with the keypad's Enter.
  void typedAndConfirmedWithEnter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
  void typedAndConfirmedWithEnter() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto enter = [&](QWidget* w) {
      QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    QString typedInto, afterEnter;  // the focused controls' names
    bool openAfterEnter = false;
    OnDialog([&](M::Frm_File_Password* d) {
      if (!QTest::qWaitForWindowActive(d)) return d->reject();
      QWidget* box = QApplication::focusWidget();
      if (!box) return d->reject();
      typedInto = box->objectName();
      QTest::keyClicks(box, "ab12");
      enter(box);
      QWidget* next = QApplication::focusWidget();
      if (!next) return d->reject();
      afterEnter = next->objectName();
      openAfterEnter = d->isVisible();
      enter(next);
      if (d->isVisible()) d->reject();  // the keys did not confirm it
    });
    const auto entered = M::Frm_File_Password::Ask("");
    QCOMPARE(dialogs_, 1);
    QCOMPARE(typedInto, QString("Text1"));
    QCOMPARE(afterEnter, QString("CommandOK"));
    QVERIFY(openAfterEnter);
    QVERIFY(entered.has_value());
    QCOMPARE(*entered, std::string("AB12"));
    QVERIFY(!M::Mod_Matrix::FilePasswordCancelled);
  }

  // "ab12" typed at a save protects the file with "AB12"; typed at the open it matches.
  void typedPasswordIsStoredAndComparedInCapitals() {
    const std::string path = dir_->file("radio.dat");
    OnDialog([](auto* d) { TypeAndOK(d, "ab12"); });
    QVERIFY(M::ModPreFile::SaveDataFile(path));
    QCOMPARE(dialogs_, 1);
    QCOMPARE(M::Mod_Matrix::FilePassword, std::string("AB12"));
    QCOMPARE(M::Mod_Matrix::GetHeaderPassword(M::Mod_Matrix::HeaderBuffer), std::string("AB12      "));

    M::ModPreFile::NewDataFile();
    QCOMPARE(M::Mod_Matrix::FilePassword, std::string());
    M::ModGlobeV::WorkingRadioData.KeyLock = 3;
    // the open's prompt starts empty
    QString offered = "?";
    OnDialog([&offered](auto* d) {
      offered = d->Text1->text();
      TypeAndOK(d, "ab12");
    });
    QVERIFY(M::ModPreFile::OpenDataFile(path));
    QCOMPARE(dialogs_, 2);
    QCOMPARE(offered, QString());
    QCOMPARE(M::ModGlobeV::WorkingRadioData.KeyLock, Byte(0));
    QVERIFY(msg_->shown.empty());

    // the save's prompt offers the data's password, masked; Cancel keeps it and saves
    OnDialog([&offered](auto* d) {
      offered = d->Text1->text();
      QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    });
    QVERIFY(M::ModPreFile::SaveDataFile(path));
    QCOMPARE(dialogs_, 3);
    QCOMPARE(offered, QString("AB12"));
    QCOMPARE(M::Mod_Matrix::FilePassword, std::string("AB12"));
  }
};

QTEST_MAIN(FilePasswordTest)
#include "FilePasswordTest.moc"
