// Opens the print dialog of the print module beside the program (print_module.cpp), loaded at
// the first print and kept loaded, so only a program that prints maps Qt's print support. A
// module that does not load is said in a message over the window, and nothing is printed.
//   PrintLoader::Show(window, job) -> the module's dialog over the window, the job's page if
//                                     accepted
//   module missing                 -> «Печать недоступна: не загружается модуль печати …»
#pragma once

#include "app/output/print_job.h"

class QWidget;

namespace torvilek {

struct PrintLoader {
    static void Show(QWidget* window, const PrintJob& job);
};

}  // namespace torvilek
