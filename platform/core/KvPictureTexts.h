#pragma once
// The words drawn into the sample's pictures (captions, legends, title blocks) in the
// program's language. A picture's text holds "{txtNNNN|English}": the key's text in the
// language of the moment where a source of texts is set and has it, else the English given.
// Names, codes and numbers stand in the picture as they are.

#include <QByteArray>
#include <QString>
#include <functional>

namespace kv {

// The texts the pictures' keys take (the data module's, in the user's language); `owner`
// names who set it, so that only its owner clears it (clearPictureTextSource).
void setPictureTextSource(const void* owner, std::function<QString(const QString& key)> source);
void clearPictureTextSource(const void* owner);

// A picture's SVG with its text keys replaced (XML-escaped); unchanged when it has none.
QByteArray withPictureTexts(const QByteArray& svg);
// Whether an SVG holds text keys.
bool hasPictureTexts(const QByteArray& svg);

// The key under which a form keeps a rendered picture: its words are drawn in the language of
// the moment, so a render is kept per file and language.
inline QString pictureKey(const QString& file, int language) { return file + QStringLiteral("|lang%1").arg(language); }

} // namespace kv
