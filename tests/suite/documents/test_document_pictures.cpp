// Every picture of the run tree, in each language of the sample: the words it draws into the
// forms and documents (captions, legends, title blocks) are that language's; names, codes and
// numbers say nothing of a language.
#include "DocumentLanguage.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

TEST(DocumentPictures, EveryPicturesWordsAreInEachLanguage) {
    const QString root = QStringLiteral(KV_RUN_ROOT);
    const QString database = root + QStringLiteral("/Common Files/DatasKalvorGroup.EDBCat");
    const auto& rule = kvlanguage::PrintedLanguage::ofThisBuild();
    int folders = 0;
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const QHash<QString, QString> texts = kvdoccheck::languageTexts(database, language);
        ASSERT_GT(texts.size(), 500);
        QStringList found;
        for (const QString& program : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString drawings = root + u'/' + program + QStringLiteral("/Drawings");
            if (!QDir(drawings).exists()) continue;
            if (language == 1) ++folders;
            for (const QString& f :
                 kvdoccheck::pictureLanguageFindings(drawings, language, rule, [&](const QString& key) { return texts.value(key); }))
                found << program + QStringLiteral("/Drawings/") + f;
        }
        EXPECT_TRUE(found.isEmpty()) << found.size() << " findings:\n" << found.join(u'\n').toStdString();
    }
    EXPECT_GE(folders, 18); // every program and the launcher
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
