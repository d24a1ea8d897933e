// The extension module velto._velto: the project model and the runs of the engine, and the
// translation of the C++ errors into Python exceptions.

#include <pybind11/pybind11.h>

#include "Bindings.h"
#include "ProgramIdentity.h"
#include "ProjectFields.h"
#include "WordRead.h"

namespace py = pybind11;

PYBIND11_MODULE(_velto, module) {
  module.doc() = "VELTO's engine and project model (the compiled part of the package velto)";
  module.attr("__version__") = velto::identity::kVersion;

  // A value that a field refuses or a name that names no field; the message names the field.
  static py::exception<velto::frontend::EFieldError> fieldError(module, "FieldError", PyExc_ValueError);
  py::register_exception_translator([](std::exception_ptr error) {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const velto::frontend::EFieldError& e) {
      fieldError(e.what());
    } catch (const velto::frontend::EInOutError& e) {
      PyErr_SetString(PyExc_OSError, e.what());
    }
  });

  velto::python::bindResult(module);
  velto::python::bindProject(module);
}
