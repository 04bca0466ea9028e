/*
 * Runs a desktop window through SDL: creation sets up the window and GL context in stages, and a
 * failure at any stage returns null with the reason. After that, pumping drains SDL's queue and
 * turns each handled event into a call on the platform's event sink, with pointer and touch
 * positions scaled to drawable pixels. Presenting swaps the buffers and then sleeps for as long as
 * the frame pacer asks. Open controllers are held by SDL instance id from their added event until
 * removal or destruction.
 */
#include "engine/platform/DesktopPlatform.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/GlFramebuffer.h"

namespace engine {

namespace {

constexpr const char* Hint = "; run with --headless to play without a window";

// The raw range is lopsided: -32768 / 32767 is slightly below -1, so the clamp brings it back to
// exactly -1.
float AxisValue(Sint16 raw) {
  return std::clamp(raw / 32767.f, -1.f, 1.f);
}

}  // namespace

DesktopPlatform::DesktopPlatform(const PlatformSettings& settings)
    : Platform(settings), vsync_(settings.vsync) {}

std::unique_ptr<DesktopPlatform> DesktopPlatform::Create(const PlatformSettings& settings,
                                                         std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("no OpenGL ES 3 context: tried to start SDL video (") + SDL_GetError() +
            ")" + Hint;
    return nullptr;
  }
  // Made only once SDL is running, because the destructor shuts the subsystems down. From here
  // each early return destroys this object, which releases whatever was created so far; the error
  // text is built before that, while SDL_GetError still holds the cause.
  std::unique_ptr<DesktopPlatform> platform(new DesktopPlatform(settings));
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  // With high DPI allowed, the drawable can have more pixels than the window has units, which is
  // why WindowToPixels exists.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  platform->window_ =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.size.width, settings.size.height, flags);
  if (!platform->window_) {
    error =
        std::string("no OpenGL ES 3 context: tried an SDL window with OpenGL ES 3.0 on the \"") +
        (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + "\" video driver (" +
        SDL_GetError() + ")" + Hint;
    return nullptr;
  }
  platform->context_ = SDL_GL_CreateContext(platform->window_);
  if (!platform->context_) {
    error = std::string("no OpenGL ES 3 context: tried SDL_GL_CreateContext for OpenGL ES 3.0 (") +
            SDL_GetError() + ")" + Hint;
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // A context can be created and still be of another version, so the reported string decides. The
  // 11 characters compared let "OpenGL ES 3.2" through and reject "OpenGL ES 2.0" or a desktop GL
  // string.
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    error = std::string("no OpenGL ES 3 context: tried SDL with OpenGL ES 3.0 and got \"") +
            (version ? version : "no version") + "\"" + Hint;
    return nullptr;
  }
  // The swap interval belongs to the current context, so this has to follow SDL_GL_CreateContext,
  // which makes the new one current.
  platform->SetVSync(settings.vsync);
  platform->startCounter_ = SDL_GetPerformanceCounter();
  LogLine(LogLevel::Info) << "window " << settings.size.width << "x" << settings.size.height
                          << " on " << glGetString(GL_RENDERER) << " (" << version << ")";
  return platform;
}

DesktopPlatform::~DesktopPlatform() {
  // Teardown runs from dependents to owners: controllers and the context go before the window, and
  // the SDL subsystems last. The null checks cover an object abandoned halfway through Create.
  for (auto& [id, controller] : controllers_)
    SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

PixelSize DesktopPlatform::ScreenSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

// Scales window units to drawable pixels: in an 800x600 window with a 1600x1200 drawable, (100,
// 50) becomes (200, 100). The divisor is kept at 1 or more so that a zero-sized window cannot
// divide by zero.
Vec2 DesktopPlatform::WindowToPixels(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  PixelSize drawable = ScreenSize();
  return {x * drawable.width / std::max(ww, 1), y * drawable.height / std::max(wh, 1)};
}

void DesktopPlatform::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void DesktopPlatform::HandleEvent(const SDL_Event& event) {
  PlatformEvents* sink = Sink();
  // With no sink, events go to this throwaway receiver, so the cases need no null checks and the
  // quit request and controllers_ are still kept up to date.
  PlatformEvents ignore;
  PlatformEvents& out = sink ? *sink : ignore;
  PixelSize screen = ScreenSize();
  switch (event.type) {
    case SDL_QUIT:
      RequestQuit();
      out.OnQuit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      out.OnAppPaused();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.OnAppResumed();
      break;
    case SDL_WINDOWEVENT:
      // SIZE_CHANGED also arrives when the program resizes the window, for example through
      // SetFullScreen. The sink gets the drawable size, not the window size carried by the event.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        out.OnWindowResized(screen.width, screen.height);
      else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        out.OnAppPaused();
      else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
        out.OnAppResumed();
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        out.OnPointerMove(WindowToPixels(event.motion.x, event.motion.y));
      break;
    // Buttons go out counted from zero: left is 0, middle 1 and right 2.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // SDL numbers buttons 1 left, 2 middle, 3 right, 4+ extra.
      int button = event.button.button - 1;
      Vec2 at = WindowToPixels(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN)
        out.OnPointerDown(button, at);
      else
        out.OnPointerUp(button, at);
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID)
        out.OnPointerWheel({event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 normalized{event.tfinger.x, event.tfinger.y};
      // Finger positions are fractions of the window, so they scale by the drawable directly:
      // (0.5, 0.25) on 1600x1200 is pixel (800, 300).
      Vec2 pixel{normalized.x * screen.width, normalized.y * screen.height};
      int64_t finger = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN)
        out.OnTouchDown(finger, normalized, pixel);
      else if (event.type == SDL_FINGERMOTION)
        out.OnTouchMove(finger, normalized, pixel);
      else
        out.OnTouchUp(finger, normalized, pixel);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      // SDL answers an empty name for a key it cannot name; such a key is not reported at all.
      if (!name || !*name) break;
      if (event.type == SDL_KEYDOWN)
        out.OnKeyDown(name, event.key.repeat != 0);
      else
        out.OnKeyUp(name);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // Here `which` is a device index, valid for opening only. The removed, button and axis
      // events carry the instance id instead, so that is the map's key and the id given to the
      // sink.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) {
        Log::Warning(std::string("game controller not opened: ") + SDL_GetError());
        break;
      }
      int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      controllers_[id] = controller;
      out.OnControllerAdded(id);
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(event.cdevice.which);
      // A controller that failed to open was never announced, so its removal is not reported
      // either.
      if (it == controllers_.end()) break;
      SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
      controllers_.erase(it);
      out.OnControllerRemoved(event.cdevice.which);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      out.OnControllerButtonDown(event.cbutton.which, event.cbutton.button);
      break;
    case SDL_CONTROLLERBUTTONUP:
      out.OnControllerButtonUp(event.cbutton.which, event.cbutton.button);
      break;
    case SDL_CONTROLLERAXISMOTION:
      out.OnControllerAxis(event.caxis.which, event.caxis.axis, AxisValue(event.caxis.value));
      break;
    default:
      break;
  }
}

void DesktopPlatform::SetFullScreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("full screen not changed: ") + SDL_GetError());
}

bool DesktopPlatform::FullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopPlatform::SetVSync(bool on) {
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) {
    Log::Warning(std::string("vertical sync not changed: ") + SDL_GetError());
    return;
  }
  // Reached only when SDL accepted the interval, so a refused change leaves VSync() as it was.
  vsync_ = on;
}

void DesktopPlatform::Present() {
  SDL_GL_SwapWindow(window_);
  // The time is read after the swap, so any wait for vertical sync inside it already counts
  // towards the frame and is not slept again.
  double delay = pacer_.Delay(Now(), TargetFrameRate());
  if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

double DesktopPlatform::Now() const {
  // The counters are subtracted as integers before the conversion, which keeps small time steps
  // exact even when the raw counter is huge.
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool DesktopPlatform::SaveScreenshot(const std::string& path) {
  // Framebuffer 0 is the window's own; without this the read would come from whichever framebuffer
  // was bound last. The binding stays at 0 afterwards.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return GlFramebuffer::ReadBound(ScreenSize()).SavePng(path);
}

}  // namespace engine
