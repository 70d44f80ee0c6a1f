#pragma once
// The menu forms of the selectors' forms, each with the way this group's walks close it: the
// settings forms of a start form's menu row, and the forms behind a fan detail form's buttons.
// The three ways of closing (a button, the close box, Escape) are spread over the forms.

#include "FanWalk.h"

#include <Src_Company.h>
#include <Src_Language.h>
#include <Src_MarkUp.h>
#include <Src_NR_Curves.h>
#include <testroom/Src_Test_Room.h>
#include <Src_devise.h>

namespace fanwalk {

using Close = MenuForm::Close;

inline MenuForm companyForm() { return menuForm<kv::TFrm_Company>(QStringLiteral("the company form"), QStringLiteral("Menu1"), Close::Button, QStringLiteral("BitBtnWithColor2")); }
inline MenuForm translationEditor() { return menuForm<kv::TFrm_language>(QStringLiteral("the translation editor"), QStringLiteral("Menu2"), Close::CloseBox); }
inline MenuForm currencyForm() { return menuForm<kv::TFrm_devise>(QStringLiteral("the currency form"), QStringLiteral("Menu3"), Close::Escape); }
inline MenuForm aboutForm(const QString& opener = QStringLiteral("Menu4")) { return menuForm<kv::TFrm_About>(QStringLiteral("the About form"), opener, Close::Escape); }
inline MenuForm unitsForm() { return menuForm<kv::TFrm_Unit>(QStringLiteral("the units form"), QStringLiteral("Menu5"), Close::CloseBox); }
inline MenuForm markUpForm() { return menuForm<kv::TFrm_MarkUp>(QStringLiteral("the mark-up form"), QStringLiteral("Menu6"), Close::Button, QStringLiteral("BitBtn1")); }

// The six settings forms of the framework's menu row (Menu1 .. Menu6).
inline std::vector<MenuForm> settingsMenus() {
    return {companyForm(), translationEditor(), currencyForm(), aboutForm(), unitsForm(), markUpForm()};
}

// The forms behind a fan detail form's buttons (the plan window is the program's; the check
// grid's button is hidden as shipped).
inline std::vector<MenuForm> detailMenus(MenuForm plan, const QString& helpButton = QStringLiteral("BitBtnWithColor1")) {
    return {std::move(plan),
            menuForm<kv::TFrm_Test_Room>(QStringLiteral("the sound test room"), QStringLiteral("BitBtn3"), Close::Button, QStringLiteral("BitBtnWithColor2")),
            menuForm<kv::TFrm_NR_Curves>(QStringLiteral("the noise-rating curves"), QStringLiteral("BitBtn4"), Close::CloseBox),
            menuForm<kv::TFrm_Help_Unit>(QStringLiteral("the help on sound units"), helpButton, Close::Escape)};
}

} // namespace fanwalk
