#include "app/ProgramStartup.h"

#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Implicitization.h"
#include "algebra/calculus/NumericServices.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/print/FormulaLayoutFactory.h"
#include "geometry/values/SymPoint.h"
#include "geometry/values/SymVector.h"
#include "mathlayout/MathLayoutFactory.h"
#include "numeric/AlgebraNumericServices.h"

#include <gtest/gtest.h>
#include <memory>

// This program initialises nothing before its tests: what the services below
// find is what the program's start-up installed.
class ProgramStartup : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeProgram(); }
};

TEST_F(ProgramStartup, InstallsTheNumericServicesAndDerivative)
{
    EXPECT_NE(dynamic_cast<const AlgebraNumericServices*>(NumericServices::Installed()), nullptr);
    EXPECT_EQ(DerivativeRValue::InstalledNumericDifferentiator(), &ApproximateFirstDerivative);
}

TEST_F(ProgramStartup, InstallsTheCurveImplicitizer)
{
    EXPECT_NE(CurveImplicitizer::Installed(), nullptr);
}

TEST_F(ProgramStartup, RegistersTheGeometryExpressionKinds)
{
    EXPECT_NE(dynamic_cast<SymVector*>(SymExpressionObject::CreateKind(VectorExpressionKind).get()), nullptr);
    EXPECT_NE(dynamic_cast<SymPoint*>(SymExpressionObject::CreateKind(PointExpressionKind).get()), nullptr);
}

TEST_F(ProgramStartup, InstallsTheLayoutFactory)
{
    EXPECT_NE(dynamic_cast<const MathLayoutFactory*>(FormulaLayoutFactory::Installed()), nullptr);
}

TEST_F(ProgramStartup, RegistersACodeGeneratorForEveryLanguage)
{
    for (int32_t language = static_cast<int32_t>(CodeLanguage::C);
         language <= static_cast<int32_t>(CodeLanguage::NSpire); ++language)
    {
        SCOPED_TRACE(language);
        EXPECT_NE(CodeGenerator::Create(static_cast<CodeLanguage>(language)), nullptr);
    }
}
