// A user in front of the program's file dialog: the dialog shown, and a filter picked from its list with the mouse.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace filedialoguser {

// The file dialog shown over the program's windows; null when none is.
inline QFileDialog *shown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Picks a filter of dialog with the mouse: its list of filters opened, then the filter clicked, then a click back into
// the field that had the keyboard (the file name's), for the name to be typed there. False when the dialog has no
// such filter.
inline bool pickFilter(QFileDialog *dialog, const QString &filter)
{
    if (!dialog)
        return false;
    QPointer<QWidget> nameField = qobject_cast<QLineEdit *>(dialog->focusWidget());
    // The filters' list is the one whose entries are the dialog's filters.
    for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        const int index = entries.indexOf(filter);
        if (entries != dialog->nameFilters() || index < 0 || !combo->isVisible())
            continue;
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView *list = combo->view();
        if (!QTest::qWaitFor([list] { return list->isVisible(); }, 20000))
            return false;
        const QModelIndex item = list->model()->index(index, combo->modelColumn(), list->rootIndex());
        list->scrollTo(item);
        const QPoint at = list->visualRect(item).center();
        // The pointer over the entry, then a click on it; a list just opened lets a click pass unheard for a moment
        // (it takes it for the end of the click that opened it), and the click is given again then.
        const bool picked = QTest::qWaitFor(
            [&] {
                if (list->isVisible()) {
                    QTest::mouseMove(list->viewport(), at);
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                }
                return dialog->selectedNameFilter() == filter;
            },
            20000);
        if (picked && nameField) {
            QTest::mouseClick(nameField, Qt::LeftButton);
            return QTest::qWaitFor([nameField] { return !nameField || nameField->hasFocus(); }, 20000);
        }
        return picked;
    }
    return false;
}

} // namespace filedialoguser
