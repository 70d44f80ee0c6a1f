#pragma once
// The language of a written document: every line it prints, the captions drawn into its
// pictures included (their words are the page's words), held to the printed-language rule
// (PrintedLanguage.h), and the CSV lists written beside it (Windows-1252), line by line.

#include "PdfCheck.h"

#include <PrintedLanguage.h>

#include <QHash>
#include <QStringList>
#include <functional>

namespace kvdoccheck {

// The language the documents are checked in: KV_DOCCHECK_LANGUAGE (1 English, 2 French,
// 3 Dutch, 4 German), else English, the sample user's language.
int documentsLanguage();

// Each line of `doc` not in `language`: "page N: not in French: line 3 \"…\": why". `typed`
// are the texts the user typed (they say nothing of the language); language 0 checks nothing.
QStringList languageFindings(const Document& doc, int language, const kvlanguage::PrintedLanguage& rule,
                             const QStringList& typed = {});

// The same for the CSV lists of `pdf` (its name less ".pdf" + "_IdBase.csv" and
// "_IdOption.csv"), where they were written: "_IdBase.csv: not in French: line 2 …".
QStringList csvLanguageFindings(const QString& pdf, int language, const kvlanguage::PrintedLanguage& rule,
                                const QStringList& typed = {});

// The CSV lists of `pdf` held to the lists' blank rule (kvsuite::csvBlankFindings): a
// designation that starts or ends with a blank or holds two in a row (a caption's padding glued
// into a line): "_IdBase.csv: line 3 \" Post-chauffage (…)\" starts with a blank".
QStringList csvBlankFindings(const QString& pdf);

// The words the pictures of `folder` (its SVG files, its subfolders' too) draw into the
// documents and forms, in `language`: each text key of a picture replaced by `text` of the
// key (the English it carries where `text` has none), then each of its texts held to the
// rule: "Drawings/KEV/logoPrint.svg: not in French: line 2 \"KEV fan units\": …". (The
// documents draw a picture's texts as shapes, which no PDF reader reads back.)
QStringList pictureLanguageFindings(const QString& folder, int language, const kvlanguage::PrintedLanguage& rule,
                                    const std::function<QString(const QString& key)>& text);
// The texts of the text tables in `language` (languagesNN of the shared database), by key.
QHash<QString, QString> languageTexts(const QString& databaseFile, int language);

// The CSV list as the program wrote it: Windows-1252 decoded, one text per line.
QStringList readCsvLines(const QString& file);

} // namespace kvdoccheck
