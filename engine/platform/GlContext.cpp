/*
 * Makes an OpenGL ES 3 context current without a window, through EGL. Creation first tries Mesa's
 * surfaceless platform and then a tiny pbuffer on the default display, both through the same start
 * routine, and collects the reason for each failure into one error text. The object takes over the
 * display, context and optional surface only once an attempt has succeeded, and its destructor
 * releases them.
 */
#include "engine/platform/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

bool HasClientExtension(const char* name) {
  // Querying with no display lists the client extensions; an EGL without that feature answers
  // null, which counts as not offered.
  const char* list = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  return list && std::strstr(list, name);
}

std::string EglErrorText() {
  char buffer[32];
  // eglGetError also resets the error, so this has to run once, straight after the failing call
  // and before any cleanup.
  std::snprintf(buffer, sizeof buffer, "EGL error 0x%x", eglGetError());
  return buffer;
}

// Initialises `display` and makes a GL ES 3 context current on it; false with `why` set.
bool StartContext(EGLDisplay display, bool pbuffer, EGLContext& context, EGLSurface& surface,
                  std::string& why) {
  if (display == EGL_NO_DISPLAY) {
    why = "no display";
    return false;
  }
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    why = "eglInitialize failed (" + EglErrorText() + ")";
    return false;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    why = "no OpenGL ES API (" + EglErrorText() + ")";
    return false;
  }
  // A surface type of 0 asks for no surface support. Leaving the attribute out would mean EGL's
  // default, window support, which a surfaceless display may lack.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                     pbuffer ? EGL_PBUFFER_BIT : 0, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig can succeed and still match nothing, hence the count check.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
    why = "no GL ES 3 config";
    return false;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    why = "eglCreateContext for GL ES 3.0 failed (" + EglErrorText() + ")";
    return false;
  }
  surface = EGL_NO_SURFACE;
  if (pbuffer) {
    // One pixel is enough to make the context current; larger drawing needs a framebuffer object.
    const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
      why = "eglCreatePbufferSurface failed (" + EglErrorText() + ")";
      eglDestroyContext(display, context);
      return false;
    }
  }
  if (!eglMakeCurrent(display, surface, surface, context)) {
    why = "eglMakeCurrent failed (" + EglErrorText() + ")";
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(std::string& error) {
  std::unique_ptr<GlContext> gl(new GlContext());
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  std::string why;

  // Written before the first attempt, so the text is not empty after a success either; the
  // returned pointer is what tells.
  error = "no OpenGL ES 3 context: tried ";
  EGLDisplay display = EGL_NO_DISPLAY;
  if (HasClientExtension("EGL_MESA_platform_surfaceless")) {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // If the entry point is missing, the display stays EGL_NO_DISPLAY and StartContext reports "no
    // display".
    if (getPlatformDisplay)
      display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (StartContext(display, false, context, surface, why)) {
      gl->display_ = display;
      gl->context_ = context;
      return gl;
    }
    // StartContext cleans up its context and surface but leaves the display initialised, so a
    // failed attempt ends it here.
    if (display != EGL_NO_DISPLAY) eglTerminate(display);
    error += "EGL surfaceless (" + why + "), ";
  } else {
    error += "EGL surfaceless (not offered), ";
  }

  display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (StartContext(display, true, context, surface, why)) {
    gl->display_ = display;
    gl->context_ = context;
    gl->surface_ = surface;
    return gl;
  }
  if (display != EGL_NO_DISPLAY) eglTerminate(display);
  error += "EGL pbuffer on the default display (" + why + ")";
  return nullptr;
}

GlContext::~GlContext() {
  // EGL puts off destroying a context or surface that is still current, so it is released first;
  // the display goes last.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display_, surface_);
  eglDestroyContext(display_, context_);
  eglTerminate(display_);
}

void GlContext::MakeCurrent() {
  eglMakeCurrent(display_, surface_ ? surface_ : EGL_NO_SURFACE,
                 surface_ ? surface_ : EGL_NO_SURFACE, context_);
}

std::string GlContext::Description() const {
  auto text = [](GLenum name) {
    const GLubyte* s = glGetString(name);
    // glGetString answers null when no context is current, shown as "?".
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_RENDERER) + " | " + text(GL_VERSION);
}

}  // namespace engine
