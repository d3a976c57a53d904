/*
 * Holds the bookkeeping of the script compiler: the open blocks with their names, the procedure
 * headers and the pre-compiler that supplies the text position. Execute runs the base step and
 * then CompileTree, whose result becomes the output. Blocks form a stack, and name lookups go from
 * its top downwards, so inner declarations hide outer ones. Nested compilers join the same blocks,
 * headers and pre-compiler through Share. Errors leave as a TCompilerError thrown by FailAt.
 */
#include "script/nxl/T_NxlCompiler.h"

#include "framework/elements/E_ClassBuilder.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlVars.h"

namespace {

// Block names are cut to this length both when stored and when looked up, so two names that agree
// in their first 30 characters count as the same one.
constexpr int NameLength = 30;

} // namespace

// ---------------------------------------------------------------- records

NEXOR_IMPLEMENT_CLASS(TBlockInfo, TOwnerEntity, "T_NxlCompiler")

void TBlockInfo::DeclareProperties(TPropertyBuilder<TBlockInfo> &) {}

TBlockInfo::TBlockInfo(TNxlBlock *block, quint8 kind) : mKind(kind), mBlock(block) {}

TNxlBlock *TBlockInfo::Block() const
{
    return static_cast<TNxlBlock *>(mBlock.Get());
}

void TBlockInfo::AddName(const QString &name)
{
    mNames.append(name.left(NameLength).toUpper());
}

int TBlockInfo::IndexOfName(const QString &upperName) const
{
    // Searches from the end, so the latest of equal names wins; -1 when there is none. The
    // argument must already be in upper case.
    return int(mNames.lastIndexOf(upperName.left(NameLength)));
}

NEXOR_IMPLEMENT_CLASS(TProcInfo, TBlockInfo, "T_NxlCompiler")

void TProcInfo::DeclareProperties(TPropertyBuilder<TProcInfo> &) {}

TProcInfo::TProcInfo(TNxlProc *proc, int varCalls, quint8 kind) : TBlockInfo(proc, kind), mVarCalls(varCalls) {}

NEXOR_IMPLEMENT_CLASS(TVarCompileInfo, TElement, "T_NxlCompiler")

void TVarCompileInfo::DeclareProperties(TPropertyBuilder<TVarCompileInfo> &) {}

NEXOR_IMPLEMENT_CLASS(TProcHeaderInfo, TEntity, "T_NxlCompiler")

void TProcHeaderInfo::DeclareProperties(TPropertyBuilder<TProcHeaderInfo> &) {}

TProcHeaderInfo::TProcHeaderInfo(const QString &name, TNxlProc *proc) : mName(name.toUpper())
{
    // The procedure has to be the first child, because Proc looks only at index 0.
    SetNextElement(proc);
}

TNxlProc *TProcHeaderInfo::Proc()
{
    TElement *proc = GetCount() > 0 ? GetElement(0) : nullptr;
    return proc && proc->InheritsFrom(TNxlProc::StaticClass()) ? static_cast<TNxlProc *>(proc) : nullptr;
}

QList<TVarCompileInfo *> TProcHeaderInfo::Parameters()
{
    return ChildrenOfClass<TVarCompileInfo>(*this);
}

NEXOR_IMPLEMENT_CLASS(TFuncHeaderInfo, TProcHeaderInfo, "T_NxlCompiler")

void TFuncHeaderInfo::DeclareProperties(TPropertyBuilder<TFuncHeaderInfo> &) {}

// ------------------------------------------------------------------- base

NEXOR_IMPLEMENT_CLASS(TCompiler, TTechnology, "T_NxlCompiler")

void TCompiler::DeclareProperties(TPropertyBuilder<TCompiler> &) {}

TOwnerEntity *TCompiler::GetProcHeaders()
{
    // Created on first use, so callers never get null.
    if (!mProcHeaders)
        SetProcHeaders(new TOwnerEntity);
    return mProcHeaders;
}

void TCompiler::SetProcHeaders(TOwnerEntity *headers)
{
    if (headers != mProcHeaders)
        ReplaceElement(mProcHeaders, headers);
}

TOwnerEntity *TCompiler::GetBlocks()
{
    if (!mBlocks)
        SetBlocks(new TOwnerEntity);
    return mBlocks;
}

void TCompiler::SetBlocks(TOwnerEntity *blocks)
{
    if (blocks != mBlocks)
        ReplaceElement(mBlocks, blocks);
}

TPreCompiler *TCompiler::GetPreCompiler()
{
    if (!mPreCompiler)
        SetPreCompiler(new TPreCompiler);
    return mPreCompiler;
}

void TCompiler::SetPreCompiler(TPreCompiler *preCompiler)
{
    if (preCompiler != mPreCompiler)
        ReplaceElement(mPreCompiler, preCompiler);
}

// The getters create whatever the other compiler still lacks, so both end up with the same
// objects. A block pushed by one is therefore visible to the other until EndBlock removes it.
void TCompiler::Share(TCompiler &from)
{
    mNesting = from.mNesting + 1;
    SetProcHeaders(from.GetProcHeaders());
    SetBlocks(from.GetBlocks());
    SetPreCompiler(from.GetPreCompiler());
}

TBlockInfo *TCompiler::CurrentBlock()
{
    // With no open block the index is -1 and GetBlock gives null.
    return GetBlock(GetBlocks()->GetCount() - 1);
}

void TCompiler::PushBlock(TBlockInfo *block)
{
    GetBlocks()->SetNextElement(block);
}

TBlockInfo *TCompiler::GetBlock(int index)
{
    TOwnerEntity *blocks = GetBlocks();
    if (index < 0 || index >= blocks->GetCount())
        return nullptr;
    // The cast relies on PushBlock, which accepts only TBlockInfo.
    return static_cast<TBlockInfo *>(blocks->GetElement(index));
}

void TCompiler::EndBlock()
{
    TOwnerEntity *blocks = GetBlocks();
    // Frees the innermost block, so a pointer taken from CurrentBlock must not be used afterwards.
    // Does nothing when the stack is empty.
    if (blocks->GetCount() > 0)
        blocks->FreeElementAt(blocks->GetCount() - 1);
}

TProcHeaderInfo *TCompiler::FindHeader(const QString &name)
{
    const QString upper = name.toUpper();
    TOwnerEntity *headers = GetProcHeaders();
    // Newest first, so a later header hides an earlier one of the same name.
    for (int i = headers->GetCount() - 1; i >= 0; --i) {
        auto *header = static_cast<TProcHeaderInfo *>(headers->GetElement(i));
        if (header->UpperName() == upper)
            return header;
    }
    return nullptr;
}

bool TCompiler::IsProcedureName(const QString &name)
{
    const QString upper = name.toUpper();
    TOwnerEntity *headers = GetProcHeaders();
    for (int i = headers->GetCount() - 1; i >= 0; --i) {
        auto *header = static_cast<TProcHeaderInfo *>(headers->GetElement(i));
        // A function of this name does not end the search: an older procedure still gives true,
        // even where FindHeader would return the function.
        if (header->UpperName() == upper && !header->InheritsFrom(TFuncHeaderInfo::StaticClass()))
            return true;
    }
    return false;
}

// Each call makes a new node for the caller to take over; null means that no open block knows the
// name.
TVariable *TCompiler::FindVariable(const QString &name)
{
    const QString upper = name.toUpper();
    for (int i = GetBlocks()->GetCount() - 1; i >= 0; --i) {
        TBlockInfo *block = GetBlock(i);
        const int index = block->IndexOfName(upper);
        if (index < 0)
            continue;
        // The first VarCalls names of a block are reached through TCalledVariable. With 2 such
        // names in A, B, C, index 1 for B gives a TCalledVariable and index 2 for C a
        // TNormalVariable, so those names must be added first.
        if (index < block->VarCalls())
            return new TCalledVariable(block->Block(), index);
        return new TNormalVariable(block->Block(), index);
    }
    return nullptr;
}

void TCompiler::Execute()
{
    // Dropped before compiling, so that a compile error thrown below does not leave the previous
    // tree as the output.
    SetOutput(nullptr);
    TTechnology::Execute();
    SetOutput(CompileTree());
}

void TCompiler::FailAt(int code, int line, int column, const QString &detail)
{
    throw TCompilerError(code, line, column, detail);
}

// Uses the pre-compiler's RealLine and RealPos, whereas FailAtScan reports the Line and Pos that
// Rewind sets.
void TCompiler::FailAtToken(int code, const QString &detail)
{
    TPreCompiler *pre = GetPreCompiler();
    FailAt(code, pre->RealLine(), pre->RealPos(), detail);
}

void TCompiler::FailAtScan(int code, const QString &detail)
{
    TPreCompiler *pre = GetPreCompiler();
    FailAt(code, pre->Line(), pre->Pos(), detail);
}

// Consumes the token and discards its text; on a mismatch the detail names what was expected,
// after the text of entry 1.
void TCompiler::Expect(TNxlToken token, const QString &detail)
{
    QString text;
    if (NextToken(text) != token)
        FailAtToken(1, detail);
}

void TCompiler::Rewind(int line, int column)
{
    TPreCompiler *pre = GetPreCompiler();
    // A token pushed back from the old place would otherwise be read before the text at the new
    // one.
    pre->ClearPushBack();
    pre->SetLine(line);
    pre->SetPos(column);
}
