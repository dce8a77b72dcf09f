// The dialog kit on real widgets: keys, clipboard, drops, input methods and the context menu.
#include "app/kit/Kit.h"
#include "app/kit/KitDialog.h"
#include "tests/support/HeldKey.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <set>
#include <tuple>

namespace {

// A small form: three boxes, a list and two buttons, in that tab order.
class Form : public KitDialog {
 public:
  QLineEdit* a = new QLineEdit(this);
  QLineEdit* b = new QLineEdit(this);
  QComboBox* list = new QComboBox(this);
  QLineEdit* c = new QLineEdit(this);
  QPushButton* ok = new QPushButton("OK", this);
  QPushButton* cancel = new QPushButton("Cancel", this);
  int loads = 0;
  int okClicks = 0;
  Form() {
    list->addItems({"x", "y"});
    connect(ok, &QPushButton::clicked, this, [this] { ++okClicks; });
    ok->setDefault(true);
  }

 protected:
  void Form_Load() override { ++loads; }
};

// Makes a key filter that takes digits and at most one ".".
kit::InsertFilter FreqFilter() {
  return [](const QString& before, int, const QString& inserted) {
    QString out;
    bool dot = before.contains('.');
    for (QChar ch : inserted) {
      if (ch.isDigit() && ch.unicode() < 128) out += ch;
      else if (ch == '.' && !dot) { out += ch; dot = true; }
    }
    return out;
  };
}

}  // namespace

class KitTest : public QObject {
  Q_OBJECT
 private slots:
  void loadRunsOnceAndEnterClicksNoButton() {
    Form f;
    f.Load();
    f.Load();
    QCOMPARE(f.loads, 1);
    QVERIFY(!f.ok->isDefault() && !f.ok->autoDefault());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Return);
    QCOMPARE(f.okClicks, 0);
    QVERIFY(f.isVisible());
  }

  void enterMovesOnLikeTab() {
    Form f;
    f.Load();
    for (QWidget* w : {static_cast<QWidget*>(f.a), static_cast<QWidget*>(f.b),
                       static_cast<QWidget*>(f.list), static_cast<QWidget*>(f.c)})
      kit::EnterAsTab(w);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.b);
    QTest::keyClick(f.b, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), f.list);
    QTest::keyClick(f.list, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.c);
    QCOMPARE(f.okClicks, 0);
  }

  // Enter on a focused button clicks it, once per press; a button that takes Enter as Tab keeps
  // moving on whichever was set up first; a disabled or hidden button does nothing.
  void enterPressesAFocusedButton() {
    Form f;
    auto* apply = new QPushButton("Apply", &f);
    kit::EnterAsTab(f.cancel);  // before the load
    f.Load();
    kit::EnterAsTab(apply);  // after it
    QSignalSpy cancelled(f.cancel, &QPushButton::clicked);
    QSignalSpy applied(apply, &QPushButton::clicked);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    f.ok->setFocus();
    QTest::keyClick(f.ok, Qt::Key_Return);
    QCOMPARE(f.okClicks, 1);
    QTest::keyClick(f.ok, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.okClicks, 2);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", /*autorep=*/true);
    QApplication::sendEvent(f.ok, &held);
    QCOMPARE(f.okClicks, 2);
    QCOMPARE(QApplication::focusWidget(), f.ok);

    for (QPushButton* b : {f.cancel, apply}) {
      b->setFocus();
      QTest::keyClick(b, Qt::Key_Return);
      QVERIFY(QApplication::focusWidget() != b);
    }
    QCOMPARE(cancelled.count() + applied.count(), 0);

    f.ok->setEnabled(false);
    QTest::keyClick(f.ok, Qt::Key_Return);
    f.ok->setEnabled(true);
    f.ok->hide();
    QTest::keyClick(f.ok, Qt::Key_Return);
    QCOMPARE(f.okClicks, 2);
    QVERIFY(f.isVisible());
  }

  // Enter held down on a button that opens a box presses it once, as Space does: the button is
  // down while the key is, and the box opens on the last release. Pairs of the hold that come
  // unmarked click once, on the first of them; the box's own focused button and the button
  // after the box has closed take the rest of the hold as the repeats they are.
  void heldEnterPressesOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<std::set<int>>("unmarked");
    for (auto [name, key, mods] : {std::tuple{"Return", Qt::Key_Return, Qt::NoModifier},
                                   std::tuple{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}}) {
      QTest::addRow("%s, held", name) << int(key) << int(mods) << std::set<int>{};
      QTest::addRow("%s, unmarked pairs", name) << int(key) << int(mods) << std::set<int>{3, 6};
    }
  }
  void heldEnterPressesOnce() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(std::set<int>, unmarked);
    testenv::HeldKey hold(Qt::Key(key), Qt::KeyboardModifiers(modifiers), 8, unmarked);
    Form f;
    f.Load();
    int opened = 0;
    int boxPresses = 0;
    int sentWhileUp = 0;
    int leftAfterBox = 0;
    connect(f.ok, &QPushButton::clicked, &f, [&] {
      ++opened;
      Form box;
      box.Load();
      QTimer::singleShot(0, &box, [&] {
        QApplication::setActiveWindow(&box);
        if (QTest::qWaitForWindowActive(&box)) box.ok->setFocus();
        if (box.ok->hasFocus()) sentWhileUp = hold.Send(4);
        leftAfterBox = hold.Left();
        box.reject();
      });
      box.exec();
      boxPresses += box.okClicks;
    });
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.ok->setFocus();
    hold.ReturnTo(&f);

    hold.Send(hold.Left() - 1);
    if (unmarked.empty()) {
      QVERIFY(f.ok->isDown());
      QCOMPARE(opened, 0);
    }
    hold.Send();
    QCOMPARE(opened, 1);
    QCOMPARE(boxPresses, 0);
    if (!unmarked.empty()) {
      QCOMPARE(sentWhileUp, 4);
      QVERIFY(leftAfterBox > 4);  // and more went to the button after the box closed
    }
    QVERIFY(!f.ok->isDown());
  }

  // A press and its release pair up on one button: a button that loses the focus while down
  // goes up unclicked, a popup taking the focus included, and a release whose press went to
  // another button clicks nothing.
  void enterPressAndReleaseOnOneButton() {
    Form f;
    f.Load();
    QSignalSpy cancelled(f.cancel, &QPushButton::clicked);
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));

    f.ok->setFocus();
    QTest::keyPress(f.ok, Qt::Key_Return);
    QVERIFY(f.ok->isDown());
    f.cancel->setFocus();
    QVERIFY(!f.ok->isDown());
    QTest::keyRelease(f.cancel, Qt::Key_Return);
    f.ok->setFocus();
    QTest::keyRelease(f.ok, Qt::Key_Return);
    QCOMPARE(f.okClicks + cancelled.count(), 0);

    QTest::keyPress(f.ok, Qt::Key_Enter, Qt::KeypadModifier);
    QMenu menu(&f);
    menu.addAction("x");
    menu.popup(f.ok->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(!f.ok->isDown());
    menu.close();
    QVERIFY(!f.ok->isDown());

    QTest::keyClick(f.ok, Qt::Key_Return);
    QCOMPARE(f.okClicks + cancelled.count(), 1);
  }

  void selectAllOnFocus() {
    Form f;
    f.Load();
    f.b->setText("145.000");
    kit::SelectAllOnFocus(f.b);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.b);
    QCOMPARE(f.b->selectedText(), QString("145.000"));
  }

  // Typed, pasted by key, pasted from the menu, dropped and input-method text all obey one filter.
  void everyWayInPassesTheFilter() {
    QLineEdit box;
    kit::SetInsertFilter(&box, FreqFilter());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();

    QTest::keyClicks(&box, "1a4.5.b");
    QCOMPARE(box.text(), QString("14.5"));

    box.clear();
    QApplication::clipboard()->setText("1a4b5");
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), QString("145"));
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box.text(), QString("145145"));

    box.clear();
    QApplication::clipboard()->setText("14.5.5x");
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = menu->findChild<QAction*>("edit-paste");
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(box.text(), QString("14.55"));

    box.clear();
    QMimeData mime;
    mime.setText("9z9");
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    QCOMPARE(box.text(), QString("99"));

    box.clear();
    QInputMethodEvent im;
    im.setCommitString(QString::fromUtf8("1é2"));
    QApplication::sendEvent(&box, &im);
    QCOMPARE(box.text(), QString("12"));
  }

  void lengthBoundsInsertionButNotCodeText() {
    QLineEdit box;
    kit::SetCharFilter(&box, kit::Chars("0123456789ABCD", true), 4);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    QTest::keyClicks(&box, "a1b2c3");
    QCOMPARE(box.text(), QString("A1B2"));
    box.setText("ABCDABCD");  // set by code: shown in full
    QCOMPARE(box.text(), QString("ABCDABCD"));
    box.selectAll();
    QApplication::clipboard()->setText("123456");
    QTest::keySequence(&box, QKeySequence::Paste);  // replaces the selection
    QCOMPARE(box.text(), QString("1234"));
    box.setText("12");
    box.setCursorPosition(2);
    QTest::keyClick(&box, Qt::Key_Backspace);  // editing keys still work
    QCOMPARE(box.text(), QString("1"));
  }

  // A disabled box takes nothing, also from keys sent straight to it.
  void disabledBoxTakesNoText() {
    QWidget form;
    auto* box = new QLineEdit(&form);
    kit::SetCharFilter(box, kit::Digits(), 4);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setEnabled(false);
    for (int i = 0; i < 3; ++i)
      QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget");
    QTest::keyClicks(box, "12");
    QApplication::clipboard()->setText("34");
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), QString());
    form.setEnabled(true);
    QTest::keyClicks(box, "12");
    QCOMPARE(box->text(), QString("12"));
  }

  void clipboardKeysAndMenuCanBeSwitchedOff() {
    QLineEdit box;
    kit::BlockClipboardKeys(&box);
    kit::SetCharFilter(&box, kit::Digits());  // installed after the block: still no paste
    kit::NoContextMenu(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    QApplication::clipboard()->setText("99");
    QTest::keySequence(&box, QKeySequence::Paste);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box.text(), QString());
    box.setText("12");
    box.selectAll();
    QApplication::clipboard()->setText("x");
    QTest::keySequence(&box, QKeySequence::Copy);
    QTest::keySequence(&box, QKeySequence::Cut);
    QCOMPARE(box.text(), QString("12"));
    QCOMPARE(QApplication::clipboard()->text(), QString("x"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &menuEvent);
    QVERIFY(!QApplication::activePopupWidget());
  }

  void labelsEndTheirGapBeforeTheControl() {
    QWidget w;
    auto* box = new QLineEdit(&w);
    auto* label = new QLabel("Receive frequency", &w);
    kit::Place(box, 2160, 240, 1200, 300);
    kit::AlignLabel(label, box, 100);
    QCOMPARE(label->x() + label->width() + kit::Twips(100), box->x());
    QVERIFY(label->width() >= label->sizeHint().width());
    QCOMPARE(box->geometry(), QRect(kit::Twips(2160), kit::Twips(240), kit::Twips(1200),
                                    kit::Twips(300)));
  }

  // A one-character name box: a character it takes moves the focus on, also into a full box;
  // refused characters and editing keys keep it.
  void typedNameCharacterMovesOn() {
    Form f;
    f.Load();
    kit::SetCharFilter(f.a, kit::NameChars(), 1);
    kit::TabAfterTypedChar(f.a, kit::NameChars());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    for (QChar refused : {QChar('\\'), QChar('~'), QChar(0xE9)}) {
      f.a->setFocus();
      QTest::sendKeyEvent(QTest::Click, f.a, Qt::Key_unknown, QString(refused), Qt::NoModifier);
      QCOMPARE(f.a->text(), QString());
      QCOMPARE(QApplication::focusWidget(), f.a);
    }
    QTest::keyClick(f.a, 'q');
    QCOMPARE(f.a->text(), QString("q"));
    QCOMPARE(QApplication::focusWidget(), f.b);
    f.a->setFocus();
    f.a->deselect();
    QTest::keyClick(f.a, 'Z');  // the box is full: nothing inserted, the focus moves on
    QCOMPARE(f.a->text(), QString("q"));
    QCOMPARE(QApplication::focusWidget(), f.b);
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Backspace);
    QCOMPARE(f.a->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f.a);
  }

  void checkBoxesHaveTwoStates() {
    QCheckBox box;
    const int values[] = {1, 0, 2, -1};
    const bool ticked[] = {true, false, false, false};
    for (int i = 0; i < 4; ++i) {
      kit::SetCheck(&box, values[i]);
      QCOMPARE(box.isChecked(), ticked[i]);
      QCOMPARE(kit::CheckValue(&box), ticked[i] ? 1 : 0);
    }
  }

  // The ratio the readability checks judge by, whichever colour is the text.
  void contrastRatio_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("equal colours") << QColor("#808080") << QColor("#808080") << 1.0;
    QTest::newRow("#767676 on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
  }
  void contrastRatio() {
    QFETCH(QColor, text);
    QFETCH(QColor, back);
    QFETCH(double, ratio);
    const double r = kit::ContrastRatio(text, back);
    QVERIFY2(std::abs(r - ratio) < 0.01, qPrintable(QString::number(r)));
  }
};

QTEST_MAIN(KitTest)
#include "KitTest.moc"
