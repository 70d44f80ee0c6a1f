// What the layout check of RMTKPV sweeps.
#include "Targets.h"
#include <RmtkpvProfile.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {
bool isList(const QWidget* form) {
    return form->objectName() == QLatin1String("Frm_Choix_ECM") || form->objectName() == QLatin1String("Frm_Choix_AC");
}
bool isDetail(const QWidget* form) {
    return form->objectName() == QLatin1String("Frm_Detail_ECM") || form->objectName() == QLatin1String("Frm_Detail_AC");
}
} // namespace

kvlayout::Target kvlayout::target_RMTKPV() {
    kvlayout::Target t;
    t.key = QStringLiteral("RMTKPV");
    t.profile = [] {
        kv::ProgramProfile p = kv::rmtkpvProfile();
        kv::installRmtkpvProgram(p);
        return p;
    };
    t.overlays = {kvlayout::stacked(QStringLiteral("a fan picture's caption shows on it while the pointer is over it"),
                                    QStringLiteral("kv::TFrm_Menu Frm_Menu"), QStringLiteral("Panel1/Image(6|7)"),
                                    QStringLiteral("Panel1/Label(7|9)"))};
    // A list with its duty typed, a detail form opened from it with its operating-point page.
    t.state = [](QWidget* form) -> QString {
        if (isList(form)) {
            if (auto* none = form->findChild<QWidget*>(QStringLiteral("LabelNoUnit")); none && none->isVisible())
                return QStringLiteral("no fan");
            auto* a = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            auto* p = form->findChild<QLineEdit*>(QStringLiteral("Edit2"));
            return a && p && !a->text().isEmpty() && !p->text().isEmpty() ? QStringLiteral("duty") : QString();
        }
        if (isDetail(form)) {
            auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
            auto* page = form->findChild<QWidget*>(QStringLiteral("TabSheet2"));
            return tabs && page && tabs->indexOf(page) >= 0 && tabs->isTabVisible(tabs->indexOf(page)) ? QStringLiteral("duty")
                                                                                                    : QString();
        }
        return {};
    };
    // On a list without a duty: the user types one (the list refills 10 ms later) and opens
    // the first fan that holds it. No pressure beyond the fan's own: the charts' system
    // curves then run low and far to the right, and the duty's arrow lies on the axis.
    // The user keeps the fan data ("UpdateFan" = "YES"): on the start form he goes down its
    // maintenance list from the keyboard, and each fan-data form comes up in its turn.
    t.user = {{QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("YES")}};
    t.actions = [](QWidget* form) {
        std::vector<kvlayout::Action> out;
        if (auto* list = form->findChild<QComboBox*>(QStringLiteral("wwDBComboBox2"));
            list && list->isVisible() && list->window() == form) {
            QPointer<QComboBox> c(list);
            out.push_back({QStringLiteral("every entry of the maintenance list"), [c] {
                               if (!c || !c->isVisible()) return;
                               c->setFocus(Qt::MouseFocusReason);
                               QTest::keyClick(c, Qt::Key_Home);
                               for (int i = 1; c && i < c->count(); ++i) QTest::keyClick(c, Qt::Key_Down);
                           }, QPointer<QWidget>(list)});
            return out;
        }
        if (!isList(form)) return out;
        auto* airflow = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        const bool typed = !airflow || !airflow->isVisible() || !airflow->text().isEmpty();
        QPointer<QWidget> f(form);
        if (!typed) {
            out.push_back({QStringLiteral("a duty of 1000 m³/h at 0 Pa and its first fan"), [f] {
                               if (!f) return;
                               // Every series, pole count and supply (the "All" of each filter),
                               // so that a fan holds the duty.
                               for (const char* name : {"RadioButton1", "RadioButton5", "RadioButton9"}) {
                                   auto* all = f->findChild<QRadioButton*>(QString::fromLatin1(name));
                                   const bool every = all && all->text().remove(u'&') == all->window()->findChild<QRadioButton*>(
                                                                                        QStringLiteral("RadioButton1"))->text().remove(u'&');
                                   if (every && all->isVisible() && !all->isChecked()) kvlayout::clickAt(all, QPoint(6, all->height() / 2));
                               }
                               kvlayout::type(f, QStringLiteral("Edit1"), QStringLiteral("1000"));
                               kvlayout::type(f, QStringLiteral("Edit2"), QStringLiteral("0"));
                               QTest::qWait(60);
                               auto* first = f ? f->findChild<QPushButton*>(QStringLiteral("BitBtn2")) : nullptr;
                               if (first && first->isVisible() && first->isEnabled() && !first->text().isEmpty())
                                   kvlayout::clickAt(first, first->rect().center());
                           }});
        }
        // Last on the AC list (after the duty above): an airflow no AC fan gives (2100 l/s,
        // 7560 m³/h), said where the columns stand.
        if (form->objectName() == QLatin1String("Frm_Choix_AC")) {
            QPointer<QWidget> f(form);
            out.push_back({QStringLiteral("an airflow no fan gives"), [f] {
                               if (!f) return;
                               kvlayout::type(f, QStringLiteral("Edit1"), QStringLiteral("7560"));
                               kvlayout::type(f, QStringLiteral("Edit2"), QStringLiteral("0"));
                               QTest::qWait(60);
                           }});
        }
        return out;
    };
    t.expect = {QStringLiteral("kv::rmtkpv::TFrm_Choix_ECM Frm_Choix_ECM"), QStringLiteral("kv::rmtkpv::TFrm_Choix_AC Frm_Choix_AC"),
                QStringLiteral("kv::rmtkpv::TFrm_Detail_ECM Frm_Detail_ECM"),
                QStringLiteral("kv::rmtkpv::TFrm_Detail_ECM Frm_Detail_ECM \\[duty\\]"),
                QStringLiteral("kv::rmtkpv::TFrm_Detail_AC Frm_Detail_AC"),
                QStringLiteral("kv::rmtkpv::TFrm_Detail_AC Frm_Detail_AC \\[duty\\]"),
                QStringLiteral(".*TFrm_NR_Curves.*"),
                QStringLiteral(".*TFrm_Test_Room.*"),
                QStringLiteral("kv::rmtkpv::TFrm_Offert_a Frm_Offert_a"),
                QStringLiteral("kv::TFrm_Plan Frm_Plan"),
                QStringLiteral("kv::fanunit::TFrm_Tm Frm_Tm"),
                QStringLiteral("kv::rmtkpv::TFrm_UpdateFan_ECM Frm_UpdateFan_ECM"),
                QStringLiteral("kv::rmtkpv::TFrm_UpdateFan_AC Frm_UpdateFan_AC"),
                QStringLiteral("kv::rmtkpv::TFrm_UpdateFan_AD Frm_UpdateFan_AD")};
    return t;
}
