#pragma once
// The one way a command leaves the game: every sender below ends in ClientCell, which hands
// the command to the installed host transport. A sender that expects an answer sends, then
// stores its callback on the receiver (ClientIdeMessage), where the answer looks for it. A
// failing host call throws host::HostCallError out of the sender; senders do not catch it, so
// the rest of the sending handler does not run, and the failed request leaves no callback
// waiting (a waiting callback would take the answer of the next request). Main loop only.
//
// Commands that expect an answer are not sent, and their callback is dropped, while no
// transport is installed or no receiver lives (logged). Other commands without a transport
// are logged and dropped.
#include <concepts>
#include <string>

#include "host/ClientIdeMessage.h"
#include "host/transport/IHostTransport.h"

// Keeps a text argument from binding to a bool parameter (a string literal converts to bool
// before it converts to std::string).
template <class T>
concept ExactlyBool = std::same_as<T, bool>;

class ClientIdeSystem {
 public:
  using BoolCallback = ClientIdeMessage::BoolCallback;
  using PictureCallback = ClientIdeMessage::PictureCallback;
  using PictureTicket = ClientIdeMessage::PictureTicket;
  using ChannelCallback = ClientIdeMessage::ChannelCallback;
  using StringCallback = ClientIdeMessage::StringCallback;
  using StringArrayCallback = ClientIdeMessage::StringArrayCallback;

  // The transport every command goes through (not owned; null uninstalls it).
  static void SetTransport(host::IHostTransport* transport);
  static host::IHostTransport* Transport();

  // Calls the host's method `name` with `parameter`.
  static void ClientCell(const std::string& name, const std::string& parameter);

  // "ADShowVideo" and "TestADShowVideo" replace the receiver's video callback; every other
  // name drops the callback.
  static void IS_HOST_CLIENT(const std::string& name, const std::string& parameter,
                             BoolCallback callback);
  static void IS_HOST_C_CLIENT(const std::string& name, const std::string& parameter,
                               BoolCallback callback);
  // The ticket lets the caller give up waiting (a default ticket when nothing was sent).
  static PictureTicket IS_HOST_CLIENT_IMG(const std::string& name, const std::string& parameter,
                                          PictureCallback callback);
  static void IS_HOST_CLIENT_CHANNEL(const std::string& name, const std::string& parameter,
                                     ChannelCallback callback);
  // Sends `name` with an empty parameter.
  static void Is_HOST_RPK_YSVAL(const std::string& name, StringCallback callback);
  static void IS_HOST_AB_PATH(const std::string& name, const std::string& parameter,
                              StringArrayCallback callback);
  // index 0..8 (AudioCommand.h); times in seconds.
  static void IS_AUDIO_CLIENT(int index, const std::string& str, bool open, float openTime,
                              float duration);

  // Entry points. Where a `test` flag is taken, true sends "Test" + name.
  static void Control(const std::string& name);
  static void Control(const std::string& name, const std::string& parameter);
  static void Control(const std::string& name, ExactlyBool auto test) {
    IS_HOST_CLIENT(TestName(name, test), "", nullptr);
  }
  static void Control(const std::string& name, const std::string& parameter,
                      ExactlyBool auto test) {
    IS_HOST_CLIENT(TestName(name, test), parameter, nullptr);
  }
  static void Control(const std::string& name, const std::string& parameter, ExactlyBool auto test,
                      BoolCallback callback) {
    IS_HOST_CLIENT(TestName(name, test), parameter, std::move(callback));
  }
  static void Control(const std::string& name, BoolCallback callback);
  // The three shortcut queries queue their callback; every other name goes to IS_HOST_CLIENT.
  static void Control(const std::string& name, const std::string& parameter, BoolCallback callback);
  static void Control(const std::string& name, int index);
  static void Control(const std::string& name, StringCallback callback);
  static void Control(const std::string& name, StringArrayCallback callback);
  static PictureTicket Control(const std::string& name, const std::string& parameter,
                               PictureCallback callback);
  static PictureTicket Control(const std::string& name, int parameter, PictureCallback callback);
  static void Control(const std::string& name, ChannelCallback callback);
  static void Control(const std::string& name, const std::string& parameter,
                      ChannelCallback callback);
  static void Control(int index);
  static void Control(int index, ExactlyBool auto res) { IS_AUDIO_CLIENT(index, "", res, 0, 0); }
  static void Control(int index, const std::string& res);
  static void Control(int index, const std::string& res, ExactlyBool auto loop) {
    IS_AUDIO_CLIENT(index, res, loop, 0, 0);
  }
  // `loop` is not passed on: the command always carries the open flag true.
  static void Control(int index, const std::string& res, [[maybe_unused]] ExactlyBool auto loop,
                      float openTime, float duration) {
    IS_AUDIO_CLIENT(index, res, true, openTime, duration);
  }

 private:
  static std::string TestName(const std::string& name, bool test) {
    return test ? "Test" + name : name;
  }
};
