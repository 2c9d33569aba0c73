// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/catalogue/frmFunctions.h"

#include "windows/catalogue/CatalogueTables.h"
#include "windows/common/Accessibility.h"
#include "windows/common/Controls.h"
#include "windows/common/FocusRing.h"
#include "windows/common/Keys.h"
#include "windows/common/WindowFonts.h"
#include "windows/common/WindowSetup.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

namespace sw {
namespace {

// A list whose entries leave by drag and drop as their plain text, copied, never moved:
// a move would let the view delete the entry after the drop.
class CatalogueList : public EntryList {
public:
    using EntryList::EntryList;

protected:
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        QStringList texts;
        for (const QListWidgetItem* item : items) texts << item->text();
        auto* data = new QMimeData;
        data->setText(texts.join(u'\n'));
        return data;
    }
    void startDrag(Qt::DropActions) override { EntryList::startDrag(Qt::CopyAction); }
};

EntryList* MakeList(QWidget* parent) {
    auto* list = new CatalogueList(parent);
    list->setFont(LabelFont());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragOnly);
    list->setDefaultDropAction(Qt::CopyAction);
    return list;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, bool whiteFace) {
    auto* button = new QPushButton(text, parent);
    button->setFont(LabelFont());
    // No default button, but a button with the focus takes Enter.
    button->setAutoDefault(true);
    if (whiteFace) UseWhiteFace(*button);
    return button;
}

// Sizes the label to its text; a text too long for the frame gets a slightly smaller font
// rather than being cut off at the frame's edge.
void FitToFrame(QLabel* label) {
    const int room = label->parentWidget()->contentsRect().right() + 1 - label->x();
    QFont font = LabelFont();
    label->setFont(font);
    label->adjustSize();
    while (label->width() > room && font.pointSizeF() > 7.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
        label->adjustSize();
    }
}

} // namespace

frmFunctions::frmFunctions(QWidget* parent) : QWidget(parent) {
    SetUpWindow(*this, WindowKind::Tool, "frmFunctions", tr("Available Functions and Constants"),
                {7020, 3915});

    Frame1 = Frame(this, "Frame1", {0, 0, 2655, 3915}, tr("Functions"));
    lblFunction = Place(new QLabel(tr("Select a function:"), Frame1), "lblFunction", {240, 360, 1620, 210});
    lstFunctions = Place(MakeList(Frame1), "lstFunctions", {240, 660, 2175, 2580}, tr("Functions"));
    btnCopy1 = Place(MakeButton(Frame1, tr("Use &Function"), true), "btnCopy1", {240, 3360, 1125, 345},
                     tr("Use Function"));
    Frame2 = Frame(this, "Frame2", {2670, 0, 4335, 3915}, tr("Constants"));
    lblConstant = Place(new QLabel(tr("Select a constant:"), Frame2), "lblConstant", {240, 360, 1305, 210});
    txtConstants = Place(new ReadOnlyField(Frame2), "txtConstants", {240, 360, 3855, 285},
                         tr("Value of the selected constant"));
    lstConstants = Place(MakeList(Frame2), "lstConstants", {240, 660, 3870, 2580}, tr("Constants"));
    btnCopy2 = Place(MakeButton(Frame2, tr("Use &Constant"), true), "btnCopy2", {240, 3360, 1125, 345},
                     tr("Use Constant"));
    btnClose = Place(MakeButton(Frame2, tr("Close"), false), "btnClose", {3075, 3360, 1035, 345});

    // The prompts are sized to their texts; each labels its list for a screen reader.
    lblFunction->setBuddy(lstFunctions);
    lblConstant->setBuddy(lstConstants);
    for (QLabel* label : {lblFunction, lblConstant}) {
        label->setFont(LabelFont());
        label->adjustSize();
    }
    lstFunctions->setAccessibleDescription(
        tr("Enter or a double-click puts the selected function into the expression"));
    btnCopy1->setAccessibleDescription(tr("Puts the selected function into the expression"));
    // Looks like a label but lets its text be selected, copied and dragged.
    txtConstants->setFont(LabelFont());
    txtConstants->setFrame(false);
    txtConstants->setDragEnabled(true);
    // Room at the left for the focus ring, clear of the selection that Tab makes.
    txtConstants->setTextMargins(3, 0, 0, 0);
    UseButtonFaceBackground(*txtConstants);
    txtConstants->hide();
    lstConstants->setAccessibleDescription(
        tr("Enter or a double-click puts the selected constant into the expression"));
    btnCopy2->setAccessibleDescription(tr("Puts the selected constant into the expression"));
    btnClose->setAccessibleDescription(tr("Closes this window"));

    setTabOrder(lstFunctions, btnCopy1);
    setTabOrder(btnCopy1, lstConstants);
    setTabOrder(lstConstants, btnCopy2);
    setTabOrder(btnCopy2, txtConstants);
    setTabOrder(txtConstants, btnClose);

    connect(lstFunctions, &QListWidget::itemSelectionChanged, this, &frmFunctions::lstFunctions_Click);
    connect(lstConstants, &QListWidget::itemSelectionChanged, this, &frmFunctions::lstConstants_Click);
    connect(lstFunctions, &QListWidget::itemDoubleClicked, this, &frmFunctions::btnCopy1_Click);
    connect(lstConstants, &QListWidget::itemDoubleClicked, this, &frmFunctions::btnCopy2_Click);
    connect(btnCopy1, &QPushButton::clicked, this, &frmFunctions::btnCopy1_Click);
    connect(btnCopy2, &QPushButton::clicked, this, &frmFunctions::btnCopy2_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmFunctions::btnClose_Click);
    // Enter in a list is its Use command.
    connect(lstFunctions, &EntryList::entryActivated, this, &frmFunctions::btnCopy1_Click);
    connect(lstConstants, &EntryList::entryActivated, this, &frmFunctions::btnCopy2_Click);
    SelectFirstEntryOnFirstKey(*lstFunctions);
    SelectFirstEntryOnFirstKey(*lstConstants);

    Form_Load();
    lstFunctions->setFocus();
    ShowFocusRings(*this);
}

void frmFunctions::Form_Load() {
    // Qt's own item sorting compares case-sensitively, which would put "HSec()" before "Hour".
    lstFunctions->addItems(SortedForCatalogue(FunctionEntries()));
    lstConstants->addItems(ConstantEntries());
    // A screen reader reads each entry with what lblFunction shows for it, or the value.
    for (int row = 0; row < lstFunctions->count(); ++row) {
        QListWidgetItem* entry = lstFunctions->item(row);
        entry->setData(Qt::AccessibleDescriptionRole, FunctionDescription(entry->text()));
    }
    for (int row = 0; row < lstConstants->count(); ++row) {
        QListWidgetItem* entry = lstConstants->item(row);
        entry->setData(Qt::AccessibleDescriptionRole, ConstantValueText(entry->text()));
    }
}

void frmFunctions::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(event);
    if (!event->isAccepted()) QWidget::keyPressEvent(event);
}

void frmFunctions::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    event->ignore();
}

// The label keeps the last description when the selection goes away.
void frmFunctions::lstFunctions_Click() {
    const QList<QListWidgetItem*> selected = lstFunctions->selectedItems();
    if (selected.isEmpty()) return;
    lblFunction->setText(FunctionDescription(selected.first()->text()));
    FitToFrame(lblFunction);
}

void frmFunctions::lstConstants_Click() {
    const QList<QListWidgetItem*> selected = lstConstants->selectedItems();
    if (selected.isEmpty()) return;
    txtConstants->setText(ConstantValueText(selected.first()->text()));
    txtConstants->setCursorPosition(0);
    txtConstants->show();
}

void frmFunctions::btnCopy1_Click() {
    const QList<QListWidgetItem*> selected = lstFunctions->selectedItems();
    if (selected.isEmpty()) return;
    emit insertRequested(selected.first()->text());
}

void frmFunctions::btnCopy2_Click() {
    const QList<QListWidgetItem*> selected = lstConstants->selectedItems();
    if (selected.isEmpty()) return;
    const QString text = ConstantInsertText(lstConstants->row(selected.first()) + 1, selected.first()->text());
    if (!text.isEmpty()) emit insertRequested(text);
}

void frmFunctions::btnClose_Click() { close(); }

} // namespace sw
