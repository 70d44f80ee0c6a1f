// The Price export: price profile, code checks of the catalogue path and dispatch between
// the two price methods.
#include <dlfcn.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "price/PriceInternal.h"

namespace coilcalc {
namespace {

// The result is a view into the caller's text, so it lives only as long as that text does.
// Stripping '\r' lets files with CRLF line ends parse like LF files. A line of blanks comes back
// empty.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Folds only ASCII a to z by hand, so the result does not depend on the process locale. Bytes
// outside that range must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// The whole text has to be consumed: "12" passes, "12x", "+5" and an empty text fail. "12x" has
// already stored 12 in v when false comes back, so v must not be used after a failure.
bool ReadInt(std::string_view s, int& v) {
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ReadDouble(std::string_view s, double& v) {
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // std::from_chars also accepts "inf" and "nan", so isfinite is needed to keep them out of the
  // price factors. It reads a decimal point in any locale, and "1,5" fails because the comma is
  // left over.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// Folder of the module (shared library or executable) that holds this code.
std::string ModuleFolder() {
  Dl_info info{};
  // dladdr finds the module from the address of a function inside it. If that fails the folder is
  // empty, and PriceProfilePath then yields the profile file name with no folder in front.
  if (dladdr(reinterpret_cast<void*>(&PriceProfilePath), &info) == 0 || !info.dli_fname) return std::string();
  std::error_code ec;
  std::filesystem::path p(info.dli_fname);
  const auto abs = std::filesystem::absolute(p, ec);
  return (ec ? p : abs).parent_path().string();
}

}  // namespace

// Returns the code so that a caller can report and return in one expression. The text buffer
// passes to the caller through message. If the buffer cannot be allocated, kPriceNoMemory replaces
// the given code and message becomes null.
int SetPriceError(int code, std::string_view text, char** message) {
  char* buffer = NewTextBuffer(text);
  if (!buffer) {
    if (message) *message = nullptr;
    return kPriceNoMemory;
  }
  // With no message pointer nobody could release the buffer, so it is freed here.
  if (message) *message = buffer;
  else CoilCalcTaskMemFree(buffer);
  return code;
}

std::string PriceProfilePath() {
  const char* env = std::getenv("COILCALC_PRICE_PROFILE");
  // A variable that is set but empty counts as unset and falls through to the module folder.
  if (env && *env) return env;
  const std::string folder = ModuleFolder();
  return (std::filesystem::path(folder) / COILCALC_PRICE_PROFILE_FILE).string();
}

// Values are collected in a local copy that starts from the defaults, so a key that is absent
// keeps its default and a repeated key takes its last value. On failure, error holds just the
// offending text, which LoadPriceProfile wraps into a full message.
bool ParsePriceProfile(std::string_view text, PriceProfile& profile, std::string& error) {
  PriceProfile p;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = Trim(text.substr(0, eol));
    // The last line may lack a newline. Without the npos test, eol + 1 would wrap to 0, text would
    // never shrink and the loop would not end.
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    // Comment signs count only at the start of a line. "plant=3 # note" is rejected, because
    // ReadInt sees "3 # note".
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      error = std::string(line);
      return false;
    }
    const std::string_view name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    bool ok;
    if (EqualNoCase(name, "method")) ok = ReadInt(value, p.method);
    else if (EqualNoCase(name, "extraPart")) ok = ReadInt(value, p.extraPart);
    else if (EqualNoCase(name, "plant")) ok = ReadInt(value, p.plant);
    else if (EqualNoCase(name, "hourSurcharge")) ok = ReadDouble(value, p.hourSurcharge);
    else if (EqualNoCase(name, "labourFactor")) ok = ReadDouble(value, p.labourFactor);
    else if (EqualNoCase(name, "materialFactor")) ok = ReadDouble(value, p.materialFactor);
    else if (EqualNoCase(name, "markupFactor")) ok = ReadDouble(value, p.markupFactor);
    else if (EqualNoCase(name, "setupHours")) ok = ReadDouble(value, p.setupHours);
    else if (EqualNoCase(name, "orderCharge")) ok = ReadDouble(value, p.orderCharge);
    else ok = false;
    if (!ok) {
      // A line such as "=5" has no name to report, so the whole line is given instead.
      error = std::string(name.empty() ? line : name);
      return false;
    }
  }
  // Assigned only after every line has parsed, so a bad profile leaves the caller's values as they
  // were.
  profile = p;
  return true;
}

bool LoadPriceProfile(const std::string& path, PriceProfile& profile, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // A missing file is a valid state and means the default profile. A file that exists but cannot
  // be read or parsed is an error.
  if (status.type() == std::filesystem::file_type::not_found) {
    profile = PriceProfile{};
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  // The regular-file test is needed besides the stream test, since opening a directory as a stream
  // can succeed on Linux.
  if (!in || !std::filesystem::is_regular_file(status)) {
    error = "Invalid price profile (" + path + ")";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit of text, not the bad bit of in, so it passes here and parses
  // to the defaults.
  if (in.bad()) {
    error = "Invalid price profile (" + path + ")";
    return false;
  }
  std::string bad;
  if (!ParsePriceProfile(text.str(), profile, bad)) {
    error = "Invalid price profile (" + bad + ")";
    return false;
  }
  return true;
}

// Maps the first character of the code to a geometry number. Letters are matched in upper case
// only. 0 means unknown, and PriceCoil turns it into "Invalid geometry".
int GetCodeGeometry(std::string_view code) {
  if (code.empty()) return 0;
  switch (code[0]) {
    case '5': return 1;  case '6': return 2;  case '8': return 3;  case '7': return 4;  case '9': return 9;
    case 'B': return 11; case 'A': return 12; case 'R': return 17; case 'F': return 20; case 'G': return 21;
    case '3': return 23; case 'H': return 24; case 'I': return 25; case 'J': return 26; case 'K': return 27;
    case 'L': return 28; case 'M': return 29; case 'N': return 30; case 'O': return 31; case '1': return 51;
    case 'C': return 52; case 'E': return 55; case 'U': return 62; case 'W': return 63; case 'P': return 64;
    case 'S': return 65; case 'T': return 66;
    default: return 0;
  }
}

// Accepts digits only, so signs and blanks inside a field fail, unlike with the usual library
// parsers. The bounds test comes before any character is read, and value is 0 after a failure.
// PriceCoil reads at most four digits, which cannot overflow an int.
bool ReadCodeNumber(std::string_view code, size_t position, size_t width, int& value) {
  value = 0;
  if (position + width > code.size() || width == 0) return false;
  int v = 0;
  for (size_t i = position; i < position + width; ++i) {
    const char c = code[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = v;
  return true;
}

// Method 1 goes straight to PriceFromArticles, before any check of the code made here; every other
// method value takes the catalogue path. Errors come back through the same double as the price. A
// rejected input returns without hours being written.
double PriceCoil(const char* code, int headerMaterial, const char* frameType, int qty, int year, int edition,
                 char** message, double* hours, const PriceProfile& profile) {
  if (profile.method == 1)
    return PriceFromArticles(profile.extraPart, qty, code, headerMaterial, frameType, profile.plant,
                             profile.hourSurcharge, message);

  auto fail = [&](const char* text) { return static_cast<double>(SetPriceError(kPriceInvalid, text, message)); };
  const std::string_view c = code ? std::string_view(code) : std::string_view();
  // The last field read covers positions 38 to 40, so 41 characters make every fixed position
  // below readable. Anything after them is ignored.
  if (c.size() < 41) return fail("Invalid code");
  CatalogueInput in;
  in.geometry = GetCodeGeometry(c);
  if (in.geometry == 0) return fail("Invalid geometry");
  int wall = 0, fin = 0, spacing = 0;
  // Every number field must be written in digits and be above 0: a zero dimension has no
  // price (and would divide by zero in the estimate).
  if (!ReadCodeNumber(c, 2, 2, wall) || wall <= 0) return fail("Invalid tube thickness");
  if (!ReadCodeNumber(c, 8, 2, fin) || fin <= 0) return fail("Invalid fin thickness");
  if (!ReadCodeNumber(c, 14, 2, in.tubesPerRow) || in.tubesPerRow <= 0) return fail("Invalid number of tubes for row");
  if (!ReadCodeNumber(c, 17, 2, in.rows) || in.rows <= 0) return fail("Invalid number of rows");
  if (!ReadCodeNumber(c, 20, 4, in.length) || in.length <= 0) return fail("Invalid coil length");
  if (!ReadCodeNumber(c, 25, 2, spacing) || spacing <= 0) return fail("Invalid fin spacing");
  in.coilType = c[28];
  if (in.coilType != 'W' && in.coilType != 'E' && in.coilType != 'R' && in.coilType != 'C')
    return fail("Invalid coil type");
  if (!ReadCodeNumber(c, 34, 3, in.circuits) || in.circuits <= 0) return fail("Invalid number of circuits");
  if (!ReadCodeNumber(c, 38, 3, in.utilizedTubes) || in.utilizedTubes <= 0)
    return fail("Invalid number of utilized tubes");
  // Each circuit needs at least two tubes: with 20 utilized tubes, 10 circuits pass and 11 are
  // rejected because 22 > 20.
  if (2 * in.circuits > in.utilizedTubes)
    return fail("The number of circuits cannot be greater than half of utilized tubes");
  if (in.rows > 12) return fail("nrOfRows is greater than 12. Please contact technical office");
  if (headerMaterial != 1 && headerMaterial != 2) return fail("Invalid header material specified");
  if (in.coilType != 'W' && headerMaterial != 1)
    return fail("Coil type must be cooper for evaporators, condensers and reversibles");
  if (!frameType) return fail("Frame type not specified");
  if (qty < 1) return fail("Quantity must be greater than zero");

  // the tube wall of "6.28.CU" tubes is 0.30 mm whatever the code says
  bool thirty = true;
  static const char kThirty[] = "6.28.CU";
  // Reading seven characters needs no bounds test here, as the code is known to have at least 41.
  // The wall digits of such a code read 28, which would otherwise give 0.28.
  for (int i = 0; i < 7; ++i) {
    char ch = c[i];
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch != kThirty[i]) thirty = false;
  }
  // The code holds whole numbers: wall digits 35 become 0.35, fin digits 11 become 0.11 and
  // spacing digits 21 become 2.1.
  in.tubeWall = thirty ? 0.30 : wall / 100.0;
  in.finThickness = fin / 100.0;
  in.finSpacing = spacing / 10.0;
  in.headerMaterial = headerMaterial;
  in.tubeName = std::string(c.substr(0, 7));
  in.finName = std::string(c.substr(8, 5));
  in.frameType = frameType;
  in.qty = qty;
  in.year = year;
  in.edition = edition;
  return CatalogueEstimate(in, profile, hours, message);
}

}  // namespace coilcalc

extern "C" {

double Price(const char* code, short headerMaterial, const char* frameType, int qty, int year, int edition,
             char** message, double* hours) {
  using namespace coilcalc;
  // Every floating-point exception is masked while the price runs; the caller's
  // environment (mask and flags) is given back afterwards.
  std::fenv_t caller;
  // Saves the caller's environment, clears the flags and sets non-stop mode. It stands before the
  // try block so that caller is filled on every path to the restore.
  std::feholdexcept(&caller);
  double result;
  try {
    PriceProfile profile;
    std::string error;
    // The profile is located and read again on each call, so an edited file takes effect with the
    // next price.
    if (!LoadPriceProfile(PriceProfilePath(), profile, error))
      result = SetPriceError(kPriceInvalid, error, message);
    else
      result = PriceCoil(code, headerMaterial, frameType, qty, year, edition, message, hours, profile);
  } catch (const std::bad_alloc&) {
    result = SetPriceError(kPriceNoMemory, "Out of memory", message);
  } catch (...) {
    result = SetPriceError(kPriceNoMemory, "Out of memory", message);
  }
  // Both catch blocks end here too, so no path skips the restore. fesetenv puts back the saved
  // flags and drops those raised during the calculation.
  std::fesetenv(&caller);
  return result;
}

}  // extern "C"
