#pragma once
// The check of the written documents: each PDF read back and checked (PdfCheck.h); every
// violation listed by program, configuration, document kind and page.

#include "DocumentRoad.h"
#include "PdfCheck.h"

#include <QStringList>
#include <QVector>

namespace kvdocs {

// The violations of the documents, one line each: "KEV | EC unit | Quotation | page 2: ...".
// With KV_DOCCHECK_KEEP set, the PDFs are copied into that folder to be looked at.
QStringList violations(const QVector<WrittenDocument>& docs, const kvdoccheck::Rules& rules = {});

// A control of the program's form that a configuration names and the form does not offer,
// with the reason in words (the program's own list; any other such choice fails).
using NotOffered = kvdoccheck::NotOffered;

// What one program's documents came to: the documents checked, the violations and the
// failures of the walks that wrote them.
struct ProgramReport {
    int documents = 0;
    QStringList violations;
    QStringList walkFailures;
    // The choices the form did not offer ("configuration: control ... is not offered").
    QStringList notOffered;
    // The rules the documents are checked by: the charts every document prints are held to
    // the chart rule too.
    kvdoccheck::Rules rules = [] {
        kvdoccheck::Rules r;
        r.charts = true;
        return r;
    }();
    // Checks the documents of one session (before its folder goes) and notes its walk.
    void add(const QVector<WrittenDocument>& docs, const kvsuite::LoopResult& walk, const QString& configuration);
    // Another report of the same program: its documents, violations, walks and choices.
    ProgramReport& operator+=(const ProgramReport& other);
};

// GoogleTest failures for a report: no document, a walk that broke, any violation, a choice
// the form did not offer unless `notOffered` names its control with the reason.
void expectClean(const ProgramReport& r, const QVector<NotOffered>& notOffered = {});

} // namespace kvdocs
