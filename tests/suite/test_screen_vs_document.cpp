// A quotation read back against the screen: an accessory the options form shows without a
// price must print the on-request wording of the document's language, and no amount; the grid
// shows such an article by its on-request word, never at a price of 0.
#include "ScreenVsDocument.h"
#include "SuiteWalk.h"

#include <gtest/gtest.h>

using namespace kvsuite;

TEST(ScreenVsDocument, AnAccessoryWithoutAPricePrintsTheOnRequestWording) {
    struct Case {
        const char* what;
        const char* shownPrice; // as the options form's grid shows it
        const char* printed;    // the document's line of the accessory
        bool agrees;
    };
    const Case cases[] = {
        {"on request, net", "Sur dem", "372211 2 ZDV-RC Commande à distance (Net) Sur demande", true},
        {"on request printed as free", "Sur dem", "372211 2 ZDV-RC Commande à distance (Net) 0,00 USD", false},
        {"on request in another language", "Sur dem", "372211 2 ZDV-RC Commande à distance (Net) On request", false},
        {"on request with an amount after it", "Sur dem", "372211 2 ZDV-RC Commande à distance Sur demande 12,00 USD", false},
        {"a price of 0 shown", "0,00", "372211 2 ZDV-RC Commande à distance Sur demande", false},
        {"a negative price shown", "-5,00", "372211 2 ZDV-RC Commande à distance Sur demande", false},
        {"another word shown", "Gratuit", "372211 2 ZDV-RC Commande à distance Sur demande", false},
        {"priced", "120,00", "372211 2 ZDV-RC Commande à distance 240,00 USD", true},
        {"priced, printed on request", "120,00", "372211 2 ZDV-RC Commande à distance Sur demande", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownQuotation shown;
        shown.currency = QStringLiteral("USD");
        ShownArticle a;
        a.code = QStringLiteral("372211");
        a.quantity = 2;
        a.price = QString::fromUtf8(c.shownPrice);
        a.kind = ShownArticle::Kind::Apart;
        shown.articles << a;
        PrintedDocument doc;
        doc.lines << QStringLiteral("Options") << QString::fromUtf8(c.printed);
        DocumentRules rules;
        rules.csvExpected = false;
        rules.onRequest = QStringLiteral("Sur demande");
        rules.onRequestShown = QStringLiteral("Sur dem");
        const QStringList d = differences(shown, doc, rules);
        EXPECT_EQ(d.isEmpty(), c.agrees) << d.join(u'\n').toStdString();
    }
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
