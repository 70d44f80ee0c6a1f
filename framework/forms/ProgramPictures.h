#pragma once
// The program's pictures as the user meets them: a place whose picture is missing says which
// file it misses, in the user's language, and a missing picture folder is said once at start.

#include <QString>

#include <functional>

namespace kv {

class TDM1;

// The folder of the program's pictures (with its trailing separator).
QString pictureFolder(TDM1& dm);
bool pictureFolderMissing(TDM1& dm);
// Sets the places' caption on this data module's texts; when the picture folder is missing,
// says so once per run (naming it). Returns whether the folder is there.
// `say` shows the message (a form's own message dialog); without it the data module shows it.
bool watchPictures(TDM1& dm, const std::function<void(const QString&)>& say = {});

} // namespace kv
