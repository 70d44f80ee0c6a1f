// The words of a picture: each text key in the language of the source set, the English given
// where no source is set or it has no text for the key, the rest of the picture as it is.
#include <KvPictureTexts.h>

#include <gtest/gtest.h>

TEST(PictureTexts, KeysTakeTheSourcesTextsElseTheEnglishGiven) {
    const QByteArray svg = "<svg><text x=\"1\">LMKMt16 {txt9940|Left}, {txt9943|electric post-heating}</text>"
                           "<text>{txt9975|Top view} &amp; 610002</text></svg>";
    struct Case {
        const char* what;
        bool withSource;
        const char* expected;
    };
    const Case cases[] = {
        {"no source: the English given", false,
         "<svg><text x=\"1\">LMKMt16 Left, electric post-heating</text><text>Top view &amp; 610002</text></svg>"},
        {"the source's texts, escaped; a key it lacks keeps its English", true,
         "<svg><text x=\"1\">LMKMt16 Gauche, post-chauffage &lt;électrique&gt;</text><text>Top view &amp; 610002</text></svg>"},
    };
    const int owner = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withSource)
            kv::setPictureTextSource(&owner, [](const QString& key) {
                if (key == QLatin1String("txt9940")) return QStringLiteral("Gauche");
                if (key == QLatin1String("txt9943")) return QStringLiteral("post-chauffage <électrique>");
                return QString();
            });
        EXPECT_EQ(QString::fromUtf8(kv::withPictureTexts(svg)), QString::fromUtf8(c.expected));
    }
    // Only the owner clears its source.
    const int other = 0;
    kv::clearPictureTextSource(&other);
    EXPECT_TRUE(kv::withPictureTexts(svg).contains("Gauche"));
    kv::clearPictureTextSource(&owner);
    EXPECT_TRUE(kv::withPictureTexts(svg).contains("Left"));
    // A picture without keys is returned as it is.
    const QByteArray plain = "<svg><text>VENTRA HS GT 1000 {L}</text></svg>";
    EXPECT_FALSE(kv::hasPictureTexts(plain));
    EXPECT_EQ(kv::withPictureTexts(plain), plain);
}
