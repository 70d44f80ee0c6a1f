#pragma once
// The change matrix of the catalogue programs: a configuration reached on a program's
// configuration form through real input on the assembled run tree, printed, then walked
// through a list of changes (another language, another currency, "New selection" to another
// size, another hand, heating or duct connection), printing after each change or chain of
// changes. Every print is held against the print of a program started anew that reaches the
// same final choices by the shortest road (PrintRecord: every text line, both CSV lists and
// every page as a picture); the references are kept by program, language and road, so that a
// road met twice is printed once. KV_MATRIX_TRACE=1 writes the steps of every walk and road.

#include <CatalogueChanges.h>
#include <PrintRecord.h>

#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace matrix {

// The two sides of an external section's page: items of its left and right groups (-1: as
// the page opens them).
struct SectionSides {
    int left = -1, right = -1;
};

// What the user chose, as the shortest road sets it: the language the program starts in, the
// size clicked on the chart, the currency chosen on the form, the unit page's radio items in
// order, the external coil and filter sections with their sides, and option quantities typed on
// the options form. Where the form of a program started anew does not offer an item (a side
// the size does not offer, an option of another size), the road leaves it as the form shows it.
struct Choices {
    QString language = changes::kEnglish;
    QString size;
    QString currency; // empty: the installation's
    std::vector<std::pair<QString, int>> items;
    bool coil = false;    // the external coil section chosen (its box, or item `coilItem` of its group)
    int coilItem = 1;     // the coil group's item (programs that choose the coil by a group)
    int application = -1; // the coil page's application item (-1: as it opens)
    SectionSides coilSides;
    bool filter = false; // the external filter section's box
    SectionSides filterSides;
    std::vector<std::pair<QString, int>> options; // article code, quantity

    int item(const QString& group) const;
    void set(const QString& group, int item);
    // The road as text: the key of its reference.
    QString road() const;
};

// A change the walk makes on the form.
struct Change {
    enum Kind { Language, Currency, NewSelection, Item, Options };
    Kind kind;
    QString text;  // the language, the currency, the new size
    QString group; // Item: the radio group and its item
    int item = -1;
    bool print = true;                            // a print after it (false: a chain goes on)
    std::vector<std::pair<QString, int>> options; // Options: quantities typed on the options form
    QString name() const;
};
Change language(const QString& name, bool print = true);
Change currency(const QString& code, bool print = true);
Change newSelection(const QString& size, bool print = true);
Change hand(bool print = true);              // the other hand (wwRadioGroupRL, item 0 and 1)
Change heating(int item, bool print = true); // the post-heating group wwRadioGroup8
Change duct(int item, bool print = true);    // the duct connection group wwRadioGroupDUCT
Change choose(const QString& group, int item, bool print = true);
// Quantities typed on the options form (where its grid offers the article).
Change typed(std::vector<std::pair<QString, int>> options, bool print = true);

// One covering configuration of a program and the changes it is walked through in turn.
struct Case {
    const char* name; // the case's name in test reports
    const char* key;  // the launcher key of its program
    Choices start;
    std::vector<Change> changes;
};

// The choices after a change as the walk holds them: the language, currency, size and typed
// quantities (a new selection is another unit, whose options form starts from the size's own
// presets: its option lists are made for the size when its form is created, the typed
// quantities left behind). What the form then shows of the unit's and sections' choices is read
// off it at each print (a side the new size or duct connection does not offer, the sides a hand
// change mirrors, what a new selection restores).
Choices after(const Choices& before, const Change& c);

// Walks the case and holds each print against the reference of its final choices; every
// difference a GoogleTest failure naming the program, the configuration and the change.
void runCase(const Case& c);

// The test program of a list of cases: one test "Matrix.<case>" per case.
int matrixMain(int argc, char** argv, const std::vector<Case>& cases);

} // namespace matrix
