// Times programs' start-up on the X server of $DISPLAY, A B C A B C ... N
// times each, and prints the medians and the ratios of every pair (A/B, A/C,
// B/C ...).
//
// usage: startup_probe RUNS PROGRAM_A [ARG ...] -- PROGRAM_B [ARG ...] [-- PROGRAM_C ...]
//
// A run starts the program and watches the root window for the first
// top-level window it maps: "mapped" is the time from just before fork() to
// its MapNotify, "painted" to the first drawing inside that window after it
// (reported by the X server's DAMAGE extension). The program is then killed,
// and its CPU time and peak resident memory until then are read from wait4().
// One warm-up run of each comes first.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double mappedMs;   // from fork to the window's MapNotify
  double paintedMs;  // from fork to the first drawing in that window
  double cpuMs;      // user + system time of the process until it was killed
  double peakMiB;    // its peak resident memory
};

[[noreturn]] void Die(const std::string& why) {
  std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
  std::exit(2);
}

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

double Milliseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

double Since(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

class Probe {
 public:
  Probe() : x_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(x_)) Die("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    const auto damage = Own(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
    if (!damage) Die("the X server has no DAMAGE extension");
    damageEvent_ = xcb_get_extension_data(x_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x_, root, XCB_CW_EVENT_MASK, &mask);
    Settle();
  }
  ~Probe() { xcb_disconnect(x_); }

  // One start of the program: waits at most 20 s for its window and drawing.
  Sample Run(char* const* argv) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) Die("fork failed");
    if (child == 0) {
      execvp(argv[0], argv);
      std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[0], std::strerror(errno));
      _exit(127);
    }
    std::optional<Clock::time_point> mapped, painted;
    xcb_window_t window = 0;
    pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
    while (!painted) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
        const auto owned = Own(event);
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
          // Watched for drawing from its creation on, so that no drawing
          // right after the map can come before the watch.
          const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
          if (!create->override_redirect)
            xcb_damage_create(x_, xcb_generate_id(x_), create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
          xcb_flush(x_);
        } else if (type == XCB_MAP_NOTIFY && !mapped) {
          const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
          if (map->override_redirect) continue;
          mapped = Clock::now();
          window = map->window;
        } else if (type == damageEvent_ && mapped && !painted &&
                   reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == window) {
          painted = Clock::now();
        }
      }
      if (painted) break;
      if (xcb_connection_has_error(x_)) Die("lost the X server");
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child) Die(std::string(argv[0]) + " ended before it showed a window");
      if (Clock::now() - start > std::chrono::seconds(20)) {
        kill(child, SIGKILL);
        Die(std::string(argv[0]) + " showed no window in 20 s");
      }
      poll(&fd, 1, 20);
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Settle();
    return {Since(start, *mapped), Since(start, *painted), Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
  }

 private:
  // Lets the server finish with the last program's windows and drops what
  // that reported.
  void Settle() {
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) std::free(event);
  }

  xcb_connection_t* x_;
  int damageEvent_ = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> Column(const std::vector<Sample>& samples, double Sample::*field) {
  std::vector<double> column;
  for (const Sample& s : samples) column.push_back(s.*field);
  return column;
}

struct Field {
  const char* name;
  double Sample::*value;
};
constexpr Field kFields[] = {
    {"mapped", &Sample::mappedMs}, {"painted", &Sample::paintedMs}, {"CPU", &Sample::cpuMs}, {"memory", &Sample::peakMiB}};

// The median of the pairs' ratios: the two programs of a pair ran one after
// the other, so a pair saw the same load on the machine.
void PrintRatio(char a, char b, const char* what, const std::vector<Sample>& as, const std::vector<Sample>& bs,
                double Sample::*field) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < as.size(); ++i) ratios.push_back(as[i].*field / bs[i].*field);
  std::printf("ratio %c/%c %-8s %5.2f  (min %.2f, max %.2f)\n", a, b, what, Median(ratios),
              *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
}

}  // namespace

int main(int argc, char** argv) {
  // The programs' argument lists, each ended where its "--" stood.
  std::vector<char* const*> programs;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      argv[i] = nullptr;
    } else if (i == 2 || argv[i - 1] == nullptr) {
      programs.push_back(argv + i);
    }
  }
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (runs < 1 || programs.size() < 2 || programs.size() > 26 || argv[argc - 1] == nullptr) {
    std::fputs("usage: startup_probe RUNS PROGRAM_A [ARG ...] -- PROGRAM_B [ARG ...] [-- PROGRAM_C ...]\n", stderr);
    return 2;
  }

  Probe probe;
  for (char* const* program : programs) probe.Run(program);
  std::vector<std::vector<Sample>> samples(programs.size());
  for (int i = 0; i < runs; ++i)
    for (std::size_t p = 0; p < programs.size(); ++p) samples[p].push_back(probe.Run(programs[p]));

  const auto letter = [](std::size_t p) { return static_cast<char>('A' + p); };
  for (std::size_t p = 0; p < programs.size(); ++p) std::printf("%c: %s\n", letter(p), programs[p][0]);
  std::printf("%d runs each, interleaved; medians:\n", runs);
  std::printf("     %10s %10s %10s %10s\n", "mapped ms", "painted ms", "CPU ms", "peak MiB");
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("%-4c", letter(p));
    for (const Field& field : kFields) std::printf(" %10.1f", Median(Column(samples[p], field.value)));
    std::printf("\n");
  }
  for (std::size_t p = 0; p < programs.size(); ++p)
    for (std::size_t q = p + 1; q < programs.size(); ++q)
      for (const Field& field : kFields) PrintRatio(letter(p), letter(q), field.name, samples[p], samples[q], field.value);
  return 0;
}
