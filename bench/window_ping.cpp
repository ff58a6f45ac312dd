// Watches whether a window's program answers its window system: sends the
// window a _NET_WM_PING every 20 ms (the message a window manager uses to
// find programs that do not respond) and records how long each answer took.
// A program whose event loop is held up answers late, and paints late.
// Runs until the program's window is gone or for SECONDS; prints the slowest
// answer, how many pings waited longer than 50 ms, and each such stretch.
//
//   window_ping PID SECONDS    (DISPLAY names the X server)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kPingEverySeconds = 0.020;
constexpr double kLateSeconds = 0.050;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

long WindowPid(Display* x, Window window, Atom netWmPid) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(x, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data && count == 1 && format == 32) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

// The program's mapped top-level window, or 0.
Window FindWindow(Display* x, long pid) {
  const Atom netWmPid = XInternAtom(x, "_NET_WM_PID", False);
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable &&
        WindowPid(x, children[i], netWmPid) == pid) {
      found = children[i];
    }
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_ping PID SECONDS\n");
    return 2;
  }
  const long pid = std::atol(argv[1]);
  const double seconds = std::atof(argv[2]);
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "window_ping: no X display\n");
    return 1;
  }
  const Clock::time_point start = Clock::now();
  Window window = 0;
  while (!(window = FindWindow(x, pid)) && Since(start) < seconds) poll(nullptr, 0, 50);
  if (!window) {
    std::fprintf(stderr, "window_ping: no window of process %ld\n", pid);
    return 1;
  }
  const Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(x, "_NET_WM_PING", False);
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSelectInput(x, window, StructureNotifyMask);

  std::map<long, double> sent;  // ping number -> time sent
  double slowest = 0, lastSent = -1;
  int late = 0, answered = 0;
  long next = 1;
  bool gone = false;
  pollfd events{ConnectionNumber(x), POLLIN, 0};
  while (!gone && Since(start) < seconds) {
    const double now = Since(start);
    // One ping in flight at a time: a held-up program is measured by the
    // first ping it has not answered.
    if (sent.empty() && now - lastSent >= kPingEverySeconds) {
      XEvent message{};
      message.xclient.type = ClientMessage;
      message.xclient.window = window;
      message.xclient.message_type = protocols;
      message.xclient.format = 32;
      message.xclient.data.l[0] = static_cast<long>(ping);
      message.xclient.data.l[1] = next;  // stands in for the time stamp
      message.xclient.data.l[2] = static_cast<long>(window);
      XSendEvent(x, window, False, NoEventMask, &message);
      XFlush(x);
      sent[next++] = now;
      lastSent = now;
    }
    poll(&events, 1, 5);
    while (XPending(x) > 0) {
      XEvent event;
      XNextEvent(x, &event);
      if (event.type == DestroyNotify && event.xdestroywindow.window == window) gone = true;
      if (event.type == UnmapNotify && event.xunmap.window == window) gone = true;
      if (event.type == ClientMessage && event.xclient.message_type == protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == ping) {
        auto found = sent.find(event.xclient.data.l[1]);
        if (found == sent.end()) continue;
        const double waited = Since(start) - found->second;
        ++answered;
        if (waited > slowest) slowest = waited;
        if (waited > kLateSeconds) {
          ++late;
          std::printf("late answer: sent at %.3f s, answered after %.0f ms\n", found->second, waited * 1000);
        }
        sent.erase(found);
      }
    }
    // A ping still unanswered counts as late as it is now.
    for (const auto& [number, when] : sent) {
      if (Since(start) - when > slowest) slowest = Since(start) - when;
    }
  }
  std::printf("pings answered %d, slowest answer %.0f ms, answers later than %.0f ms: %d%s\n", answered,
              slowest * 1000, kLateSeconds * 1000, late, sent.empty() ? "" : " (one unanswered at the end)");
  XCloseDisplay(x);
  return 0;
}
