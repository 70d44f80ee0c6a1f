/*
 * Walks a program once per configuration, each on its own session, and gathers what it wrote into
 * one report. The road's open function acts on the start form, while the answer put in front of
 * the list works on the configuration form: choices, quotation, plan, close. Both run inside the
 * application loop. The written files are checked only after that loop has ended.
 */
#include "ConfigurationRoad.h"

#include <KvControls.h>
#include <KvSettings.h>
#include <KvUi.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace kvdocs {

namespace {
// The texts of `prints` that no line of the written documents holds, as violations of `who`.
QStringList missingPrints(const QVector<WrittenDocument>& docs, const QStringList& prints, const QString& who) {
    // Shrinks from document to document: a text found in one of them is settled for the whole
    // configuration. The match is case-sensitive and within a single line, so a text the PDF
    // breaks over two lines counts as missing.
    QStringList left = prints;
    for (const WrittenDocument& d : docs) {
        // Reading a PDF back is skipped once nothing is left to find; a configuration without
        // prints reads none here.
        if (left.isEmpty()) break;
        const kvdoccheck::Document doc = kvdoccheck::readPdf(d.pdf);
        for (const kvdoccheck::Page& p : doc.pages)
            for (const kvdoccheck::Line& l : p.lines)
                left.removeIf([&](const QString& t) { return l.text.contains(t); });
    }
    QStringList out;
    for (const QString& t : left)
        out << who + QStringLiteral(": no document prints a line with \"%1\" (%2 documents)").arg(t).arg(docs.size());
    return out;
}
} // namespace

ConfigurationRoad sizeButtonRoad(const QVector<QPair<QString, QString>>& duty, const QString& button) {
    ConfigurationRoad r;
    // Captured by value, because the returned road is used after this call's arguments may be
    // gone.
    r.open = [duty, button](kvsuite::Walk& w, QWidget* start, const QString&) {
        for (const auto& [name, text] : duty) {
            auto* e = start->findChild<QLineEdit*>(name);
            if (!e) w.fail(QStringLiteral("the start form has no %1").arg(name));
            else e->setText(text);
        }
        w.step(QStringLiteral("the size button ") + button);
        // The pointer over the button rates the size (the preview), then the click opens it.
        if (auto* b = start->findChild<QToolButton*>(button); b && b->isVisible()) {
            const QPointF at(b->width() / 2.0, b->height() / 2.0);
            QMouseEvent move(QEvent::MouseMove, at, b->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            // sendEvent returns only after the button has handled the move, so the rating comes
            // before the click; a posted event would arrive too late.
            QApplication::sendEvent(b, &move);
            b->click();
        } else if (auto* picture = start->findChild<kv::ui::Image*>(button); picture && picture->isVisible()) {
            // The unit picture of a single-size program is its size button.
            if (picture->OnMouseMove) picture->OnMouseMove(picture->width() / 2, picture->height() / 2);
            if (picture->OnClick) picture->OnClick();
        } else {
            w.fail(QStringLiteral("the start form shows no %1").arg(button));
        }
    };
    return r;
}

ProgramReport configurationDocuments(const QString& key, const std::function<kv::ProgramProfile()>& profile,
                                     const QVector<UnitConfiguration>& configurations, const ConfigurationRoad& road) {
    ProgramReport report;
    for (const UnitConfiguration& c : configurations) {
        kvsuite::ProgramSession s(key, profile(), [&c] {
            kv::IniFile machine(kv::SettingsStore::defaultMachineFile());
            for (const auto& v : c.machine) machine.setValue(v.section, v.name, v.value);
            chooseDocumentLanguage();
        });
        // Declared outside the loop's lambda, which fills it by reference, so the documents are
        // still there for the report.
        QVector<WrittenDocument> docs;
        const auto r = kvsuite::runInApplicationLoop([&](kvsuite::Walk& w) {
            if (!s.mainForm()) {
                w.fail(QStringLiteral("no start form"));
                return;
            }
            bool opened = false;
            // A copy, since the road is const and shared by all configurations. Its extra forms
            // are answered while the form opens, and again during the quotation.
            QVector<ModalAnswer> answers = road.more;
            answers.prepend(ModalAnswer{
                QStringLiteral("the configuration form of ") + c.model, road.isForm, [&](QWidget* f) {
                    opened = true;
                    configure(w, f, c.choices);
                    auto* button = f->findChild<QPushButton*>(road.quotationButton);
                    if (!button) w.fail(QStringLiteral("no quotation button ") + road.quotationButton);
                    else writeEveryKind(w, s, c.name, [button] { button->click(); }, docs, road.more);
                    // The plan viewer of the unit, with its PDF.
                    auto* plan = f->findChild<QPushButton*>(road.planButton);
                    // A plan button that is absent, hidden or disabled is passed over without a
                    // failure, unlike a missing quotation button.
                    if (plan && plan->isVisible() && plan->isEnabled())
                        answering(w, {pdfWindowAnswer(w, s, c.name, QStringLiteral("Plan"), classNamed("Plan"), docs)},
                                  [plan] { plan->click(); });
                    f->close();
                }});
            answering(w, answers, [&] { road.open(w, s.mainForm(), c.model); });
            // Set only by the form's answer, so a road that returns without showing the form is
            // reported instead of passing with no documents.
            if (!opened) w.fail(QStringLiteral("no configuration form came"));
        });
        report.add(docs, r, c.name);
        report.violations += missingPrints(docs, c.prints, key + QStringLiteral(" | ") + c.name);
    }
    return report;
}

} // namespace kvdocs
