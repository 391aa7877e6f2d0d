#pragma once

// The main window's state as the notification-area logic and the icon's menu
// know it.
enum class WindowState { Normal, Minimised, Maximised };
