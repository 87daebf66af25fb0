// tolmek-render: the window's drawing without the window. Reads the five
// fields as typed, corrects them as the window does, runs the pipeline and
// prints the model or writes the drawing area as a PNG or an SVG.

#include <QString>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "animation.h"
#include "canvas_image.h"
#include "drawing_area.h"
#include "errors.h"
#include "frame_scheduler.h"
#include "full_mesh.h"
#include "int_conversion.h"
#include "parameter_input.h"
#include "picture_files.h"
#include "pixel_ratio.h"
#include "turn_animation.h"
#include "view_pipeline.h"

using namespace tolmek;

namespace {

// ParseOptions prints this for --help, to standard output. The numbers in it are typed by hand:
// elevation 30, azimuth 0 and the default scale 1 repeat the initial values in Options, and "from
// 1 to 4" repeats the limits ParseScale takes from kMinPixelRatio and kMaxPixelRatio, so a change
// there needs one here too.
constexpr const char* kUsage =
    "usage: tolmek-render [--angle-step TEXT] [--interval TEXT] [--radius TEXT] [--sides TEXT] [--height TEXT]\n"
    "                     [--azimuth DEG] [--elevation DEG] [--fill RRGGBB] [--pen N]\n"
    "                     [--frames K] [--rotation horizontal|vertical|both] [--scale S] [--dump]\n"
    "                     [--png FILE] [--svg FILE] [--animation FILE] [--version]\n"
    "Draws as \"Spracuj udaje\" does at the given view angles, then K ticks of the rotation\n"
    "(default horizontal; both: each tick turns the elevation, then the azimuth), with the\n"
    "tick counters starting where the window's do (elevation 30, azimuth 0).\n"
    "--scale S (a number from 1 to 4, default 1) draws the picture the window shows on a\n"
    "screen of S device pixels to a pixel: the PNG and the dump have the screen's pixels,\n"
    "the SVG and the animation stay in the area's 489 x 481 pixels.\n"
    "The dump goes to standard output; corrections (message:) and errors (error:) to\n"
    "standard error. A file is written whole or not at all, and only to a name with its\n"
    "type's ending (.png, .svg, .gif); a device or a pipe is not written.\n"
    "--animation writes one whole turn of the rotation (horizontal or vertical) from the\n"
    "picture drawn as a looping GIF, as \"Ulozit animaciu...\" does: frame k is the\n"
    "picture after K + k ticks, shown for the tick interval (at least 20 ms).\n";

// The initial values stand for each option left off the command line. When an option is given
// twice, the later value replaces the earlier one.
struct Options {
  ParameterTexts texts;
  std::int32_t azimuth = 0;
  std::int32_t elevation = 30;
  FaceStyle style;
  double scale = 1;
  std::int32_t ticks = 0;
  // Holds at least one entry, which Run needs when it takes front() for the animation. The order
  // of the entries is the order of the turns within one tick.
  std::vector<Rotation> rotations{Rotation::Horizontal};
  bool dump = false;
  std::optional<std::string> png;
  std::optional<std::string> svg;
  std::optional<std::string> animation;
};

// Ends the program with 1, the code for a bad command line; Run returns 2 when reading the fields,
// drawing or writing fails. Being noreturn, it can stand as the last statement of a function that
// returns a value, as in ParseRotations.
[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "tolmek-render: %s\n", why.c_str());
  std::exit(1);
}

// Both limits are allowed values. The empty result is tested first, so the comparisons read a
// number only when there is one.
std::int32_t ParseIntOption(const std::string& flag, const std::string& text, std::int32_t min, std::int32_t max) {
  const auto value = TryParseInt32(text);
  if (!value || *value < min || *value > max)
    Fail(flag + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not '" +
         text + "'");
  return *value;
}

// The check for exactly six hexadecimal digits comes before stoul, which then can neither throw
// nor give more than 24 bits. Each cast keeps the lowest byte: 1A2B3C shifted by 16 gives 1A,
// shifted by 8 gives 1A2B and so 2B, and unshifted gives 3C.
Colour ParseColour(const std::string& text) {
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    Fail("--fill needs six hexadecimal digits RRGGBB, not '" + text + "'");
  const auto rgb = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
  return MakeColour(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                    static_cast<std::uint8_t>(rgb));
}

// The file --png, --svg or --animation writes: a name ending otherwise would
// give the file a type it does not hold.
std::string OutputName(const std::string& flag, const std::string& name, const std::string& ending) {
  // The min keeps the unsigned subtraction from wrapping when the name is shorter than the ending:
  // "a" starts at 1 - 1 = 0 and simply fails to match. "Pic.PNG" starts at 7 - 4 = 3 and matches
  // after lowering; the name itself is returned with its capitals.
  std::string given = name.substr(name.size() - std::min(name.size(), ending.size()));
  // tolower is undefined for negative values other than EOF, which a plain char from a non-ASCII
  // name can be, hence the cast to unsigned char.
  for (char& c : given) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (given != ending) Fail(flag + " needs a file name ending " + ending + ", not '" + name + "'");
  return name;
}

double ParseScale(const std::string& text) {
  char* end = nullptr;
  // strtod sets errno on overflow but does not clear it on success, so an old value would make a
  // good number look bad.
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // strtod skips leading blanks and stops at the first character it cannot use, so " 2" is refused
  // by the isspace test and "2x" by the end pointer. Empty text needs its own test, because there
  // the end pointer equals the end of the text.
  const bool number = !text.empty() && !std::isspace(static_cast<unsigned char>(text[0])) &&
                      end == text.c_str() + text.size() && errno == 0;
  // Also refuses nan, whose comparisons are all false.
  if (!number || !(value >= kMinPixelRatio && value <= kMaxPixelRatio))
    Fail("--scale needs a number from 1 to 4, not '" + text + "'");
  return value;
}

std::vector<Rotation> ParseRotations(const std::string& text) {
  if (text == "horizontal") return {Rotation::Horizontal};
  if (text == "vertical") return {Rotation::Vertical};
  if (text == "both") return {Rotation::Horizontal, Rotation::Vertical};
  Fail("--rotation needs horizontal, vertical or both, not '" + text + "'");
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  // The literal 2147483648 does not fit a 32-bit int, so the smallest value is reached by
  // subtracting 1.
  constexpr std::int32_t kMin = -2147483647 - 1, kMax = 2147483647;
  // The pointers lead into o, so the map is of use only while this o lives and stays in place.
  const std::map<std::string, std::string*> fieldFlags{
      {"--angle-step", &o.texts.angleStep}, {"--interval", &o.texts.tickInterval}, {"--radius", &o.texts.radius},
      {"--sides", &o.texts.sideCount},      {"--height", &o.texts.height}};
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--dump") {
      o.dump = true;
      continue;
    }
    if (flag == "--help" || flag == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (flag == "--version") {
      std::printf("tolmek-render %s\n", TOLMEK_VERSION);
      std::exit(0);
    }
    static const std::set<std::string> kValueFlags{"--angle-step", "--interval", "--radius", "--sides",
                                                   "--height",     "--azimuth",  "--elevation", "--fill",
                                                   "--pen",        "--frames",   "--rotation", "--scale",
                                                   "--png",        "--svg",      "--animation"};
    // The last branch of the chain below takes whatever is left as --animation, so a new flag with
    // a value needs both an entry in this set and a branch of its own; with the entry alone, its
    // value would become the animation's file name.
    if (!kValueFlags.contains(flag)) Fail("unknown option " + flag);
    if (i + 1 >= argc) Fail(flag + " needs a value");
    // The next argument is taken as the value even if it looks like a flag: "--png --dump" fails
    // on the file ending and does not turn the dump on.
    const std::string value = argv[++i];
    if (const auto field = fieldFlags.find(flag); field != fieldFlags.end()) *field->second = value;
    else if (flag == "--azimuth") o.azimuth = ParseIntOption(flag, value, kMin, kMax);
    else if (flag == "--elevation") o.elevation = ParseIntOption(flag, value, kMin, kMax);
    else if (flag == "--fill") o.style.fill = ParseColour(value);
    else if (flag == "--pen") o.style.penWidth = ParseIntOption(flag, value, 1, 6);
    else if (flag == "--frames") o.ticks = ParseIntOption(flag, value, 0, kMax);
    else if (flag == "--rotation") o.rotations = ParseRotations(value);
    else if (flag == "--scale") o.scale = ParseScale(value);
    else if (flag == "--png") o.png = OutputName(flag, value, ".png");
    else if (flag == "--svg") o.svg = OutputName(flag, value, ".svg");
    else o.animation = OutputName(flag, value, ".gif");
  }
  // Tested after the loop, because --rotation may follow --animation on the command line.
  if (o.animation && o.rotations.size() != 1) Fail("--animation turns one rotation: horizontal or vertical");
  return o;
}

// The full mesh, expanded from the runs while it is written.
void Dump(const PrismState& s) {
  // The walk gives two numbers: i, the vertex's number in the full mesh, which is printed, and
  // entry, its place in the stored arrays. Vertices and Projected are both read by entry.
  ForEachFullVertex(s, [&](std::int64_t i, std::size_t entry) {
    const Point3& p = s.Vertices[entry];
    std::printf("vertex %lld %d %d %d\n", static_cast<long long>(i), p.x, p.y, p.z);
  });
  ForEachFullFace(s, [](std::int64_t i, const FaceQuad& f, const Vector3&) {
    std::printf("face %lld %lld %lld %lld %lld\n", static_cast<long long>(i), static_cast<long long>(f.a),
                static_cast<long long>(f.b), static_cast<long long>(f.c), static_cast<long long>(f.d));
  });
  // The faces are walked again so that all normal lines follow all face lines. Seventeen
  // significant digits are enough to read the same double back.
  ForEachFullFace(s, [](std::int64_t i, const FaceQuad&, const Vector3& n) {
    std::printf("normal %lld %.17g %.17g %.17g\n", static_cast<long long>(i), n.x, n.y, n.z);
  });
  ForEachFullVertex(s, [&](std::int64_t i, std::size_t entry) {
    const Point2& p = s.Projected[entry];
    std::printf("projected %lld %lld %lld\n", static_cast<long long>(i), static_cast<long long>(p.u),
                static_cast<long long>(p.v));
  });
  std::printf("scale %.17g\n", s.DrawScale);
  std::printf("viewdir %.17g %.17g %.17g\n", s.ViewDir.x, s.ViewDir.y, s.ViewDir.z);
  ForEachFullFace(s, [&](std::int64_t i, const FaceQuad&, const Vector3& n) {
    if (IsFaceVisible(n, s.ViewDir)) std::printf("painted %lld\n", static_cast<long long>(i));
  });
}

// Diagnostics go to standard error, the whole text even where it holds a NUL.
void PrintDiagnostic(const char* kind, const std::string& text) {
  std::fputs(kind, stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

// Why writing failed, as the error line says it.
struct WriteError {
  std::string what;
};

// Writes the last frame made: request is what it was made for, picture its pixels.
void Output(const Options& o, FrameScheduler& frames, const FrameRequest& request, const PixelImage& picture) {
  const PrismState& state = frames.Model();
  if (o.dump) {
    Dump(state);
    // printf may leave text in the buffer, so a full disk can show only at the flush; ferror
    // catches a write that failed earlier.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
      throw WriteError{std::string("cannot write standard output: ") + std::strerror(errno)};
  }
  // The toolkit's save functions return an empty string for success and the reason otherwise.
  const auto check = [](const std::string& file, const QString& error) {
    if (!error.isEmpty()) throw WriteError{"cannot write " + file + ": " + error.toStdString()};
  };
  if (o.png) check(*o.png, toolkit::SavePng(QString::fromStdString(*o.png), toolkit::CanvasImage(picture)));
  // The window's "Ulozit obrazok..." draws its shown frame again the same
  // way, in the area's own pixels whatever the screen's.
  if (o.svg) {
    FrameRequest svgRequest = request;
    svgRequest.pixelRatio = 1;
    std::optional<WriteError> writeError;
    std::optional<std::string> failure;
    frames.Save(svgRequest, *o.svg, [&](const std::function<void(PaintSink&)>& draw) {
      const QString error = toolkit::SaveSvg(QString::fromStdString(*o.svg), {kAreaWidth, kAreaHeight}, draw);
      if (error.isEmpty()) return;
      // Kept as well as thrown: the throw leaves the callback at once, and the copy lets Output
      // raise the same error after Save, should Save return normally.
      writeError = WriteError{"cannot write " + *o.svg + ": " + error.toStdString()};
      throw *writeError;
    });
    if (writeError) throw *writeError;
  }
}

// Reads the fields, draws the first frame, then the ticks, and writes files only if no draw
// failed. Corrected fields print a message and the run goes on; a ConversionError ends it before
// anything is drawn.
int Run(const Options& o) {
  PrismInputs inputs;
  inputs.AzimuthDeg = o.azimuth;
  try {
    ReadParameters(o.texts, inputs, [](const std::string& m) { PrintDiagnostic("message: ", m); });
  } catch (const ConversionError& error) {
    PrintDiagnostic("error: ", ErrorText(error));
    return 2;
  }
  // Set after ReadParameters, so the option's value stands whatever the read left in this field.
  inputs.ElevationDeg = o.elevation;

  // The window's frame path, every frame made at once.
  std::unique_ptr<Canvas> picture;
  // Set by the callback and never cleared, so one failed frame makes each later draw report
  // failure too. draw looks at it as soon as Draw returns, which relies on the callback having run
  // by then.
  std::optional<std::string> failure;
  FrameScheduler frames(
      [&](FrameResult& result) {
        if (result.failure) {
          failure = result.failure;
          if (result.origin == FrameOrigin::Save) failure = "cannot write " + result.target + ": " + *result.failure;
        } else if (result.picture) {
          // Keeps the newest canvas and hands the previous one back in result.
          picture.swap(result.picture);
        }
      },
      nullptr);
  // Captures inputs by reference, so each call draws the angles the last RotationTick left.
  const auto draw = [&](FrameOrigin origin) {
    frames.Draw({inputs, o.style, o.scale}, origin);
    return !failure;
  };
  bool drawn = draw(FrameOrigin::Press);
  // A frame is drawn after each turn, not after each tick: --frames 3 with both makes 1 + 3 * 2 =
  // 7 draws. The break leaves only the inner loop; drawn, now false, ends the outer one.
  for (std::int32_t k = 0; drawn && k < o.ticks; ++k) {
    for (const Rotation rotation : o.rotations) {
      RotationTick(inputs, rotation, inputs.AngleStep);
      if (!(drawn = draw(FrameOrigin::Tick))) break;
    }
  }
  try {
    if (drawn) Output(o, frames, {inputs, o.style, o.scale}, *picture);
    // inputs already hold the angles after all ticks, so the turn starts from the picture just
    // written. The scale is left out of this request, as the animation stays in the area's own
    // pixels.
    if (drawn && o.animation) SaveTurnAnimation(frames, {inputs, o.style}, o.rotations.front(), *o.animation);
  } catch (const WriteError& error) {
    PrintDiagnostic("error: ", error.what);
    return 2;
  }
  // Comes after the writing, so it reports failed draws as well as failed saves that reached the
  // callback instead of being thrown.
  if (failure) {
    PrintDiagnostic("error: ", *failure);
    return 2;
  }
  return 0;
}

}  // namespace

// All options are checked before Run starts, so a bad command line ends the program before
// anything is drawn or written.
int main(int argc, char** argv) { return Run(ParseOptions(argc, argv)); }
