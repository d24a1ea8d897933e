// The project's owner: what it tells the windows when the project changes or is replaced.
#include "Project.h"

#include <gtest/gtest.h>
#include <vector>

using namespace velto::frontend;

namespace {

// What the owner said, in order.
struct Heard {
  explicit Heard(TProject& project) {
    QObject::connect(&project, &TProject::PartChanged, [this](ProjectPart part) { parts.push_back(part); });
    QObject::connect(&project, &TProject::ModifiedChanged, [this](bool on) { modified.push_back(on); });
    QObject::connect(&project, &TProject::Replaced, [this] { ++replaced; });
  }
  std::vector<ProjectPart> parts;
  std::vector<bool> modified;
  int replaced = 0;
};

}  // namespace

TEST(Project, EditsMarkTheProjectModifiedAndNameThePartOnce) {
  TProject project;
  Heard heard(project);
  EXPECT_FALSE(project.IsModified());
  project.Changed(ProjectPart::Pile);
  project.Changed(ProjectPart::Soil);
  EXPECT_TRUE(project.IsModified());
  EXPECT_EQ(heard.parts, (std::vector<ProjectPart>{ProjectPart::Pile, ProjectPart::Soil}));
  // The mark is announced when it comes, not again for every edit; saving takes it away.
  EXPECT_EQ(heard.modified, std::vector<bool>{true});
  project.SetModified(false);
  EXPECT_FALSE(project.IsModified());
  EXPECT_EQ(heard.modified, (std::vector<bool>{true, false}));
}

TEST(Project, NewLoadTransferMethodShowsItsSoilColumns) {
  TProject project;
  const auto userColumnShown = [&] {
    return project->Tables().tblDataSand.Column(SandColumn::UserSkinFriction).Visible;
  };
  project->ITZMETH = 5;
  project.Changed(ProjectPart::LoadTransfer);
  EXPECT_TRUE(userColumnShown());
  EXPECT_TRUE(project->Tables().LayerData(0).Column(SandColumn::UserEndBearing).Visible);
  project->ITZMETH = 4;
  project.Changed(ProjectPart::LoadTransfer);
  EXPECT_FALSE(userColumnShown());
}

TEST(Project, ReplacingTakesTheNewDataAndItsMark) {
  TProject project;
  Heard heard(project);
  project.Changed(ProjectPart::Values);
  auto opened = std::make_unique<TProgramData>();
  opened->TITLE = QStringLiteral("Opened");
  const TProgramData* address = opened.get();
  project.Replace(std::move(opened));
  EXPECT_EQ(&project.Data(), address);
  EXPECT_EQ(project->TITLE, QStringLiteral("Opened"));
  EXPECT_EQ(heard.replaced, 1);
  EXPECT_FALSE(project.IsModified());
  EXPECT_EQ(heard.modified, (std::vector<bool>{true, false}));
}
