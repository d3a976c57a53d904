#include "forest/model/obec/ELesObecSoubory.h"

#include "forest/model/obec/ELesObec.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/streams/T_loader.h"
#include "framework/streams/T_saver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <filesystem>
#include <stdexcept>

namespace {

void Zprava(const QString &text)
{
    platform::ui::interaction().message(text);
}

void ZpracujZpravy()
{
    platform::ui::interaction().processEvents();
}

/// A failure of one step of saving; the step number goes into the message.
struct ChybaKroku : std::runtime_error
{
    ChybaKroku(int krok, const QString &text) : std::runtime_error(text.toStdString()), Krok(krok) {}
    int Krok;
};

void Smaz(const QString &path, int krok)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw ChybaKroku(krok, QStringLiteral("nelze smazat ") + path);
}

/// Renames `from` to `to`, replacing `to` in one step.
void Prejmenuj(const QString &from, const QString &to, int krok)
{
    std::error_code error;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    if (error)
        throw ChybaKroku(krok, QString::fromStdString(error.message()));
}

/// Generation k becomes k + 1 from the oldest kept one down; the current
/// file is copied to generation 1 so that it stays in place until the new
/// file replaces it.
void PosunGenerace(const QString &FileName, int Generations)
{
    for (int k = Generations - 1; k >= 1; --k) {
        const QString source = JmenoGenerace(FileName, k);
        const QString target = JmenoGenerace(FileName, k + 1);
        Smaz(target, 2);
        if (QFileInfo::exists(source))
            Prejmenuj(source, target, 2);
    }
    const QString first = JmenoGenerace(FileName, 1);
    Smaz(first, 2);
    if (QFileInfo::exists(FileName) && !QFile::copy(FileName, first))
        throw ChybaKroku(2, QStringLiteral("nelze zálohovat ") + FileName);
}

} // namespace

QString JmenoDocasneKopie(const QString &FileName)
{
    return VlozPredPosledniZnak(FileName, QLatin1Char('.'), QStringLiteral("nn"));
}

QString JmenoGenerace(const QString &FileName, int Generation)
{
    return VlozPredPosledniZnak(FileName, QLatin1Char('.'), QString::number(Generation));
}

std::unique_ptr<TElement> NactiPrvekZeSouboru(const QString &FileName, bool Warn)
{
    QString file = FileName;
    const QFileInfo temp(JmenoDocasneKopie(FileName));
    if (temp.exists()) {
        const QFileInfo named(FileName);
        if (!named.exists() || named.lastModified() < temp.lastModified())
            file = temp.filePath();
        else
            QFile::remove(temp.filePath());
    }
    if (!QFileInfo::exists(file)) {
        if (Warn)
            Zprava(QStringLiteral("Soubor \"%1\" neexistuje.").arg(file));
        return nullptr;
    }
    std::unique_ptr<TElement> output;
    try {
        // Stored lists come from data folders: classes that only trusted
        // code may create load as plain entities.
        const std::unique_ptr<TLoad> loader = TLoad::CreateForFile(file);
        loader->SetUntrustedSource(true);
        loader->Execute();
        output.reset(loader->Output());
    } catch (const std::exception &) {
        Zprava(QStringLiteral("Soubor \"%1\" nejde načíst jako Nex.").arg(file));
        return nullptr;
    }
    if (!output || !output->InheritsFrom(TOwnerEntity::StaticClass())) {
        Zprava(QStringLiteral("Soubor \"%1\" neobsahuje TOwnerEntity.").arg(file));
        return nullptr;
    }
    auto *root = static_cast<TOwnerEntity *>(output.get());
    if (root->GetName() != QLatin1String("BaUKL"))
        return output;
    if (root->GetCount() == 0)
        return nullptr;
    std::unique_ptr<TElement> first(root->GetElement(0));
    root->RemoveElementAt(0);
    return first;
}

void UlozMnozinuDoSouboru(TLesniMnozina &Set, const QString &FileName, int Generations)
{
    ZpracujZpravy();
    int krok = 1;
    try {
        const QString folder = QFileInfo(FileName).absolutePath();
        if (!QDir().mkpath(folder))
            throw ChybaKroku(1, QStringLiteral("nelze vytvořit složku ") + folder);
        if (Generations <= 0) {
            krok = 5;
            SaveElementFile(Set, FileName);
        } else {
            // The new data is written in full before any older version moves.
            const QString novy = FileName + QStringLiteral(".novy");
            krok = 5;
            SaveElementFile(Set, novy);
            krok = 2;
            try {
                PosunGenerace(FileName, Generations);
                krok = 6;
                Prejmenuj(novy, FileName, 6);
            } catch (...) {
                QFile::remove(novy);
                throw;
            }
        }
        krok = 8;
    } catch (const ChybaKroku &error) {
        krok = error.Krok;
        Zprava(QStringLiteral("Chyba při ukládání do bloku \"%1\"  č.%2").arg(FileName).arg(krok));
    } catch (const std::exception &) {
        Zprava(QStringLiteral("Chyba při ukládání do bloku \"%1\"  č.%2").arg(FileName).arg(krok));
    }
    ZpracujZpravy();
}
