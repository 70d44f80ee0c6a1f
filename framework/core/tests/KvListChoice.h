#pragma once
// A user's choice in a drop-down list: the list opened from the keyboard (F4), then a click
// on the item (the list's own signals and handlers run as for a user). The list is opened
// from the keyboard because a popup ignores a mouse release that follows the press that
// opened it too closely. And the road of a configuration form's language list.
#include <Src_DM1.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kvtest {

// True when the list is on show and holds `text`, that item was clicked and the list shows it.
inline bool chooseListItem(QComboBox* list, const QString& text) {
    if (!list || !list->isVisible() || !list->isEnabled()) return false;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView* view = list->view();
    if (!view || !view->isVisible()) return false;
    const int row = list->findText(text);
    if (row < 0) return false;
    const QModelIndex index = view->model()->index(row, list->modelColumn());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return list->currentText() == text && !view->isVisible();
}

// The language list of a configuration form (wwDBLookupCombo1) on the page: it shows the
// user's language (English); `language` (language id `id`) chosen with the mouse is stored
// with its manual language, and translates `caption` (the text of `captionKey` framed by one
// blank on each side); the next opening shows it.
template <class Form>
void expectLanguageListRoad(kv::TDM1& dm, const std::function<std::unique_ptr<Form>()>& open,
                            const std::function<QString(Form&)>& caption, const QString& captionKey,
                            const QString& language, int id) {
    auto f = open();
    ASSERT_TRUE(f->wwDBLookupCombo1->isVisible());
    EXPECT_TRUE(f->rect().contains(f->wwDBLookupCombo1->geometry()));
    EXPECT_EQ(f->wwDBLookupCombo1->currentText(), "English");
    const QString before = caption(*f);
    ASSERT_TRUE(chooseListItem(f->wwDBLookupCombo1, language));
    EXPECT_EQ(dm.settings().readString("Commun\\User", "Languageid"), QString::number(id));
    EXPECT_EQ(dm.S.InstallManualId, id);
    EXPECT_EQ(caption(*f), " " + dm.Text(captionKey) + " ");
    EXPECT_NE(caption(*f), before);
    f.reset();
    auto g = open();
    EXPECT_EQ(g->wwDBLookupCombo1->currentText(), language);
}

} // namespace kvtest
