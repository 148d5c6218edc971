#pragma once
// The kinds of question the message box asks, the sound it plays with them, and the answer a
// handler of the alert box is given.
#include <functional>

namespace hf {

enum class MessageBoxType { None = 0, OkCancel = 1, YesNo = 2, OnlyOk = 3, OnlyCancel = 4 };
enum class AlertType { None = 0, Info = 1, Question = 2, Warning = 3 };
enum class MessageBoxResponse { YES = 0, NO = 1, OK = 2 };
using MessageBoxHandler = std::function<void(MessageBoxResponse)>;

}  // namespace hf
