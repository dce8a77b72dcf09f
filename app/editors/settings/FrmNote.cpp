/*
 * Shows the working record's event-note ring in a single-selection list and writes the edited list
 * back into that ring. Form_Load sets the captions and then fills the list by walking the ring
 * backwards from its head, skipping empty notes. Each entry holds the converted display text and,
 * under NoteBytesRole, the bytes as stored. Delete only removes list entries, and nothing in
 * ModGlobeV::WorkingRadioData changes until OK rebuilds the ring from the entries left and empties
 * the other slots. Cancel just rejects.
 */
#include "app/editors/settings/FrmNote.h"

#include "app/kit/Kit.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/System.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Each list entry keeps the note's bytes as stored, so OK writes back exactly what was shown.
constexpr int NoteBytesRole = Qt::UserRole;

}  // namespace

FrmNote::FrmNote(QWidget* parent) : KitDialog(parent) {
  setObjectName("FrmNote");
  setModal(true);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  setFixedSize(kit::Twips(5535), kit::Twips(4920));

  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setSelectionMode(QAbstractItemView::SingleSelection);
  // The list keeps insertion order, newest first. OK relies on that order to put the first row at
  // the head.
  List1->setSortingEnabled(false);
  kit::Place(List1, 120, 120, 3615, 4560);
  CommandDel = new QPushButton(this);
  CommandDel->setObjectName("CommandDel");
  kit::Place(CommandDel, 4080, 720, 1215, 375);
  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 4080, 3360, 1215, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 4080, 4080, 1215, 375);

  connect(CommandDel, &QPushButton::clicked, this, &FrmNote::CommandDel_Click);
  connect(CommandOK, &QPushButton::clicked, this, &FrmNote::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmNote::CommandCancel_Click);
}

void FrmNote::Form_Load() {
  SetCaptions();
  ShowNoteList();
}

void FrmNote::SetCaptions() {
  setWindowTitle(kit::LangText(3300));
  CommandDel->setText(kit::LangText(1015));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmNote::ShowNoteList() {
  const NoteList& notes = ModGlobeV::WorkingRadioData.NoteList;
  List1->clear();
  // a head outside 0-15 (from a file) counts modulo 16
  const int head = ((notes.NoteHead % NoteCount) + NoteCount) % NoteCount;
  for (int k = 0; k < NoteCount; ++k) {
    // The walk goes backwards from the head. With head 3 in a ring of 16, k = 0..15 visits 3, 2,
    // 1, 0, 15, …, 4, so the newest note comes first.
    const int i = (head - k + NoteCount) % NoteCount;
    const std::string text = ModShowFreFun::GetFixedText(notes.Notes[static_cast<std::size_t>(i)]);
    // Empty slots are skipped, so list rows do not match ring slots. OK numbers the slots afresh.
    if (text.empty()) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(platform::AnsiToUtf8(text)));
    item->setData(NoteBytesRole, QByteArray::fromStdString(text));
    List1->addItem(item);
  }
}

void FrmNote::CommandDel_Click() {
  const QList<QListWidgetItem*> selected = List1->selectedItems();
  if (selected.isEmpty()) return;
  // takeItem removes the row and hands the item to the caller, so the item must be deleted here.
  delete List1->takeItem(List1->row(selected.front()));
  // nothing stays selected, so a second Delete removes nothing more
  List1->clearSelection();
  List1->setCurrentRow(-1);
}

void FrmNote::CommandOK_Click() {
  NoteList& notes = ModGlobeV::WorkingRadioData.NoteList;
  const int n = List1->count();
  // The head is the last filled slot: three entries give head 2. An empty list gives head 0, with
  // every slot emptied below.
  notes.NoteHead = static_cast<Integer>(n > 0 ? n - 1 : 0);
  for (int i = 0; i < n; ++i) {
    // newest first in the list, oldest first in the ring; the text ends with a NUL when there
    // is room for one
    const std::string text = List1->item(i)->data(NoteBytesRole).toByteArray().toStdString();
    // Row i goes to slot n-1-i. With n = 3, row 0 (the newest) lands in slot 2, which is the head,
    // and row 2 lands in slot 0.
    notes.Notes[static_cast<std::size_t>(n - 1 - i)].set(text + '\0');
  }
  // Clearing the remaining slots stops deleted notes from surviving in the ring.
  for (int i = n; i < NoteCount; ++i) notes.Notes[static_cast<std::size_t>(i)].setEmpty();
  accept();
}

void FrmNote::CommandCancel_Click() { reject(); }
