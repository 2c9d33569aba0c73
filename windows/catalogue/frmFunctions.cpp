// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmFunctions.h"

#include "CatalogueTables.h"
#include "ListKeys.h"
#include "Twips.h"
#include "WindowFonts.h"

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
class CatalogueList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        QStringList texts;
        for (const QListWidgetItem* item : items) texts << item->text();
        auto* data = new QMimeData;
        data->setText(texts.join(u'\n'));
        return data;
    }
    void startDrag(Qt::DropActions) override { QListWidget::startDrag(Qt::CopyAction); }
};

QListWidget* MakeList(QWidget* parent, const QString& name, const QString& description) {
    auto* list = new CatalogueList(parent);
    list->setFont(LabelFont());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragOnly);
    list->setDefaultDropAction(Qt::CopyAction);
    list->setAccessibleName(name);
    list->setAccessibleDescription(description);
    return list;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, bool whiteFace) {
    auto* button = new QPushButton(text, parent);
    button->setFont(LabelFont());
    // No default button, but a button with the focus takes Enter.
    button->setAutoDefault(true);
    if (whiteFace) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, Qt::white);
        button->setPalette(palette);
    }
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

frmFunctions::frmFunctions(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Available Functions and Constants"));
    setFixedSize(Px(7020), Px(3915));

    Frame1 = new QGroupBox(QStringLiteral("Functions"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(LabelFont(true));
    Frame1->setGeometry(0, 0, Px(2655), Px(3915));

    lblFunction = new QLabel(QStringLiteral("Select a function:"), Frame1);
    lblFunction->setObjectName(QStringLiteral("lblFunction"));
    lblFunction->setFont(LabelFont());
    lblFunction->move(Px(240), Px(360));
    lblFunction->adjustSize();

    lstFunctions = MakeList(Frame1, QStringLiteral("Functions"),
                            QStringLiteral("Enter or a double-click puts the selected function into the expression"));
    lstFunctions->setObjectName(QStringLiteral("lstFunctions"));
    lstFunctions->setGeometry(Px(240), Px(660), Px(2175), Px(2580));

    btnCopy1 = MakeButton(Frame1, QStringLiteral("Use &Function"), true);
    btnCopy1->setObjectName(QStringLiteral("btnCopy1"));
    btnCopy1->setGeometry(Px(240), Px(3360), Px(1125), Px(345));
    btnCopy1->setAccessibleDescription(QStringLiteral("Puts the selected function into the expression"));

    Frame2 = new QGroupBox(QStringLiteral("Constants"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(LabelFont(true));
    Frame2->setGeometry(Px(2670), 0, Px(4335), Px(3915));

    lblConstant = new QLabel(QStringLiteral("Select a constant:"), Frame2);
    lblConstant->setObjectName(QStringLiteral("lblConstant"));
    lblConstant->setFont(LabelFont());
    lblConstant->move(Px(240), Px(360));
    lblConstant->adjustSize();

    // Looks like a label but lets its text be selected, copied and dragged.
    txtConstants = new QLineEdit(Frame2);
    txtConstants->setObjectName(QStringLiteral("txtConstants"));
    txtConstants->setFont(LabelFont());
    txtConstants->setGeometry(Px(240), Px(360), Px(3855), Px(285));
    txtConstants->setReadOnly(true);
    txtConstants->setFrame(false);
    txtConstants->setDragEnabled(true);
    txtConstants->setTextMargins(0, 0, 0, 0);
    QPalette valuePalette = txtConstants->palette();
    valuePalette.setColor(QPalette::Base, valuePalette.color(QPalette::Button));
    txtConstants->setPalette(valuePalette);
    txtConstants->setAccessibleName(QStringLiteral("Value of the selected constant"));
    txtConstants->hide();

    lstConstants = MakeList(Frame2, QStringLiteral("Constants"),
                            QStringLiteral("Enter or a double-click puts the selected constant into the expression"));
    lstConstants->setObjectName(QStringLiteral("lstConstants"));
    lstConstants->setGeometry(Px(240), Px(660), Px(3870), Px(2580));

    btnCopy2 = MakeButton(Frame2, QStringLiteral("Use &Constant"), true);
    btnCopy2->setObjectName(QStringLiteral("btnCopy2"));
    btnCopy2->setGeometry(Px(240), Px(3360), Px(1125), Px(345));
    btnCopy2->setAccessibleDescription(QStringLiteral("Puts the selected constant into the expression"));

    btnClose = MakeButton(Frame2, QStringLiteral("Close"), false);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(Px(3075), Px(3360), Px(1035), Px(345));
    btnClose->setAccessibleDescription(QStringLiteral("Closes this window"));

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
    lstFunctions->installEventFilter(this);
    lstConstants->installEventFilter(this);
    SelectFirstEntryOnFirstArrow(*lstFunctions);
    SelectFirstEntryOnFirstArrow(*lstConstants);

    Form_Load();
    lstFunctions->setFocus();
}

void frmFunctions::Form_Load() {
    // Qt's own item sorting compares case-sensitively, which would put "HSec()" before "Hour".
    lstFunctions->addItems(SortedForCatalogue(FunctionEntries()));
    lstConstants->addItems(ConstantEntries());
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

// Enter in a list is its Use command; every other key keeps the list's own handling.
bool frmFunctions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == lstFunctions) {
                btnCopy1_Click();
                return true;
            }
            if (watched == lstConstants) {
                btnCopy2_Click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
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
