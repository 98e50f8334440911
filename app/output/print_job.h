// What the window hands the print module (print_module.cpp): Qt's print support lives in a
// library of its own, loaded at the first print, so the program starts without mapping it.
// The module makes the printer and its dialog; the window sets the printer up before the
// dialog opens and paints the page once the user accepts, through the two functions here,
// which stay in the program (the module calls nothing of it by name).
//   QLibrary(module).resolve(kPrintEntry) -> a PrintEntry; entry(window, job) shows the dialog
#pragma once

class QPagedPaintDevice;
class QWidget;

namespace torvilek {

struct PrintJob {
    void (*setUp)(QPagedPaintDevice& printer, void* context);
    void (*print)(QPagedPaintDevice& printer, void* context);
    void* context;
};

// The module's one function: the print dialog over `window`, modal, then the page if accepted.
using PrintEntry = void (*)(QWidget* window, const PrintJob& job);
inline constexpr char kPrintEntry[] = "torvilek_print";

}  // namespace torvilek
