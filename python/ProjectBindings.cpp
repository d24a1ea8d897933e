// velto.Project: a project of the desktop program's model (opened from a data file or new),
// its pile values and soil layers by readable names, saving, and runs of the engine in memory or
// with the report and plot data file beside the project.

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Bindings.h"
#include "ProgramData.h"
#include "ProgramIdentity.h"
#include "ProjectFields.h"
#include "WordRead.h"
#include "velto/Analysis.h"
#include "velto/Methods.h"

namespace py = pybind11;

namespace velto::python {
namespace {

using frontend::TProgramData;
using Model = std::shared_ptr<TProgramData>;

struct Project {
  Model model;
};
struct Pile {
  Model model;
};
struct Layers {
  Model model;
};
struct Layer {
  Model model;
  int index;
};

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// The number a script assigns to a field; a TypeError naming the field for anything else.
double numberFor(const std::string& field, const py::handle& value) {
  if (PyNumber_Check(value.ptr()) == 0 || py::isinstance<py::str>(value))
    throw py::type_error(field + " must be a number; " + std::string(py::str(value.get_type().attr("__name__"))) +
                         " was given");
  return value.cast<double>();
}

// One engine per thread: a Project may be run from several threads at once, and an engine
// keeps its storage from one run to the next.
Analysis& threadAnalysis() {
  thread_local Analysis analysis;
  return analysis;
}

AnalysisResult runProject(Project& project, bool files) {
  TProgramData& model = *project.model;
  RunFiles run;
  run.version = identity::kVersion;
  run.bannerText1 = "Run from Python";
  const std::filesystem::path dataFile = model.DATAFILE.toStdString();
  run.dataFile = dataFile.string();
  if (files) {
    // The project is saved first, so that the report, the plot data file and the data file agree.
    model.SaveToFile();
    run.cptFile = std::filesystem::path(dataFile).replace_extension(".cpt").string();
    run.reportFile = std::filesystem::path(dataFile).replace_extension(".vt7o").string();
    run.plotFile = std::filesystem::path(dataFile).replace_extension(".vt7p").string();
  } else {
    const TProgramData::FileTexts texts = model.PrepareFileTexts();
    run.dataText = texts.data.toStdString();
    run.cptText = texts.cpt.toStdString();
    run.writeFiles = false;
  }
  py::gil_scoped_release release;
  return threadAnalysis().run(run);
}

int unitsCode(const std::string& units) {
  QString name = qtext(units).toLower().remove(QLatin1Char('.'));
  if (name == QLatin1String("si")) return 2;
  if (name == QLatin1String("english")) return 1;
  throw frontend::EFieldError("units must be \"SI\" or \"English\"; \"" + units + "\" was given");
}

const char* unitsName(const TProgramData& model) { return model.IUNIT == 1 ? "English" : "SI"; }

// The project as the two texts of its files, for pickling (Dask sends projects to its workers).
py::tuple projectState(const Project& project) {
  const TProgramData::FileTexts texts = project.model->PrepareFileTexts();
  return py::make_tuple(project.model->DATAFILE.toStdString(), texts.data.toStdString(), texts.cpt.toStdString());
}

// The project model reads files only: the texts go through a private temporary folder.
Project projectFromState(const py::tuple& state) {
  const std::string name = state[0].cast<std::string>();
  QTemporaryDir folder;
  if (!folder.isValid()) throw frontend::EInOutError(QStringLiteral("Cannot create a temporary folder"));
  const QString dataFile = folder.filePath(QStringLiteral("project.vt7d"));
  for (const auto& [file, text] :
       {std::pair{dataFile, state[1].cast<std::string>()},
        std::pair{folder.filePath(QStringLiteral("project.cpt")), state[2].cast<std::string>()}}) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), qint64(text.size())) != qint64(text.size()))
      throw frontend::EInOutError(QStringLiteral("Cannot write %1").arg(file));
  }
  Project project{Model(frontend::OpenProjectAsRun(dataFile))};
  project.model->DATAFILE = qtext(name);
  project.model->CPTFILE = frontend::WithExtension(project.model->DATAFILE, QStringLiteral(".cpt"));
  return project;
}

std::vector<std::string> switchedOnMethods(const TProgramData& model) {
  std::vector<std::string> names;
  for (const MethodInfo& method : METHODS)
    if (model.METHOD[static_cast<size_t>(method.code)] == 1) names.emplace_back(method.name);
  return names;
}

void switchOnMethods(TProgramData& model, const std::vector<py::object>& methods) {
  MethodSwitches switches{};
  for (const py::object& method : methods) {
    int code = 0;
    for (const MethodInfo& info : METHODS)
      if ((py::isinstance<py::str>(method) && method.cast<std::string>() == info.name) ||
          (py::isinstance<py::int_>(method) && method.cast<int>() == info.code))
        code = info.code;
    if (code == 0)
      throw frontend::EFieldError("methods: " + std::string(py::repr(method)) +
                                  " is no capacity method; give names such as \"API RP 2A\" or codes 1 to " +
                                  std::to_string(METHOD_SWITCHES));
    switches[static_cast<size_t>(code)] = 1;
  }
  model.METHOD = switches;
}

// The help strings of the fields, kept for the life of the module (pybind11 keeps pointers).
const char* keptText(std::string text) {
  static std::vector<std::unique_ptr<std::string>> texts;
  texts.push_back(std::make_unique<std::string>(std::move(text)));
  return texts.back()->c_str();
}

void bindPileFields(py::class_<Pile>& pile) {
  for (const frontend::TPileField& field : frontend::PileFields()) {
    const std::string name = "pile." + field.info.attribute;
    pile.def_property(
        field.info.attribute.c_str(), [&field](const Pile& p) { return field.get(*p.model); },
        [&field, name](Pile& p, const py::object& value) {
          const double number = numberFor(name, value);
          frontend::CheckFieldValue(field.info, name + " (" + field.info.key + ")", number);
          field.set(*p.model, number);
        },
        keptText(field.info.Help() + " [" + field.info.key + "]"));
  }
}

void bindLayerFields(py::class_<Layer>& layer) {
  for (const frontend::TLayerField& field : frontend::LayerFields()) {
    layer.def_property(
        field.info.attribute.c_str(),
        [&field](const Layer& l) { return frontend::LayerValue(*l.model, l.index, field); },
        [&field](Layer& l, const py::object& value) {
          const std::string name = "layers[" + std::to_string(l.index) + "]." + field.info.attribute;
          const double number = numberFor(name, value);
          frontend::CheckFieldValue(field.info, name + " (" + field.info.key + ")", number);
          frontend::SetLayerValue(*l.model, l.index, field, number);
        },
        keptText(field.info.Help() + " [" + field.info.key + "]"));
  }
}

}  // namespace

void bindProject(py::module_& module) {
  py::class_<Pile> pile(module, "Pile", "The pile, control and option values of a project, in the project's units.");
  bindPileFields(pile);

  py::class_<Layer> layer(module, "Layer", "One soil layer: its values at the top and bottom, in the project's units.");
  bindLayerFields(layer);
  layer.def("__repr__", [](const Layer& l) { return "<velto.Layer " + std::to_string(l.index) + ">"; });

  py::class_<Layers>(module, "Layers", "The soil layers of a project from the ground down.")
      .def("__len__", [](const Layers& l) { return l.model->Tables().D.RowCount(); })
      .def("__getitem__",
           [](const Layers& l, int index) {
             const int count = l.model->Tables().D.RowCount();
             if (index < 0) index += count;
             if (index < 0 || index >= count)
               throw py::index_error("layers[" + std::to_string(index) + "]: the project has " + std::to_string(count) +
                                     " layers");
             return Layer{l.model, index};
           })
      .def(
          "append",
          [](Layers& l, int soilType, double bottomDepth) {
            frontend::TGridTable& D = l.model->Tables().D;
            const int row = D.RowCount();
            D.AppendRowGroup();
            const Layer added{l.model, row};
            for (const frontend::TLayerField& field : frontend::LayerFields())
              if (field.info.key == "TYPE")
                frontend::SetLayerValue(*l.model, row, field, soilType);
              else if (field.info.key == "BOTTOM")
                frontend::SetLayerValue(*l.model, row, field, bottomDepth);
            return added;
          },
          py::arg("soil_type"), py::arg("bottom_depth"),
          "Adds a layer below the others: soil type 1 sand, 2 clay, 3 silt; bottom depth ft / m.");

  py::class_<Project>(module, "Project",
                      "A VELTO project: title lines, units, pile, methods and soil layers, as the desktop program "
                      "keeps them.")
      .def(py::init([](const std::string& units) {
             Project project{std::make_shared<TProgramData>()};
             project.model->SetUnits(unitsCode(units));
             return project;
           }),
           py::arg("units") = "English", "A new project with the defaults (one sand layer, API RP 2A).")
      .def_static(
          "open", [](const std::string& path) { return Project{Model(frontend::OpenProjectAsRun(qtext(path)))}; },
          py::arg("path"), "Opens a project file (.vt7d; older layouts by their extension) and its CPT data file.")
      .def(
          "save",
          [](Project& p, const std::optional<std::string>& path) {
            if (path) {
              p.model->DATAFILE = qtext(*path);
              p.model->CPTFILE = frontend::WithExtension(p.model->DATAFILE, QStringLiteral(".cpt"));
            }
            p.model->SaveToFile();
          },
          py::arg("path") = py::none(), "Saves the project file and its CPT data file (to `path` when given).")
      .def("run", &runProject, py::arg("files") = false,
           "Runs the analysis. files=False: in memory, no file is read or written. files=True: saves the project "
           "and writes the report (.vt7o) and plot data file (.vt7p) beside it. The engine runs without the GIL.")
      .def_property_readonly("path", [](const Project& p) { return p.model->DATAFILE.toStdString(); })
      .def_property(
          "units", [](const Project& p) { return unitsName(*p.model); },
          [](Project& p, const std::string& units) { p.model->SetUnits(unitsCode(units)); },
          "\"English\" (ft, in, kips, lb/ft^2) or \"SI\" (m, mm, kN, kPa); setting it converts every value.")
      .def_property(
          "title", [](const Project& p) { return p.model->TITLE.toStdString(); },
          [](Project& p, const std::string& text) { p.model->TITLE = qtext(text); })
      .def_property(
          "designer", [](const Project& p) { return p.model->DESIGNER.toStdString(); },
          [](Project& p, const std::string& text) { p.model->DESIGNER = qtext(text); })
      .def_property(
          "job_number", [](const Project& p) { return p.model->JOBNUMBER.toStdString(); },
          [](Project& p, const std::string& text) { p.model->JOBNUMBER = qtext(text); })
      .def_property(
          "methods", [](const Project& p) { return switchedOnMethods(*p.model); },
          [](Project& p, const std::vector<py::object>& methods) { switchOnMethods(*p.model, methods); },
          "Names of the capacity methods switched on (set names or data-file codes).")
      .def_property_readonly("pile", [](const Project& p) { return Pile{p.model}; })
      .def_property_readonly("layers", [](const Project& p) { return Layers{p.model}; })
      .def(
          "get", [](const Project& p, const std::string& name) { return frontend::FieldValue(*p.model, name); },
          py::arg("name"), "A value by its data-file name: \"OD\", \"TL\", \"layer3.SU_TOP\" (layers from 1).")
      .def(
          "set",
          [](Project& p, const std::string& name, const py::object& value) {
            frontend::SetFieldValue(*p.model, name, numberFor(name, value));
          },
          py::arg("name"), py::arg("value"), "Sets a value by its data-file name, as `velto study --set` does.")
      .def(py::pickle([](const Project& p) { return projectState(p); },
                      [](const py::tuple& state) { return projectFromState(state); }));
}

}  // namespace velto::python
