#include "translation/Translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kelvane::ui {

namespace {

// The translators installed here are the application's children by this
// name, so that a later call can find and replace them.
constexpr char kTranslatorName[] = "kelvaneTranslator";

void removeInstalled() {
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>(
           QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

void install(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  translator->setObjectName(QString::fromLatin1(kTranslatorName));
  if (translator->load(locale, name, QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

// English's plural forms are there under every other language, for the
// texts that language has none of (and in the C locale, which names none).
void installTranslations(const QLocale& locale) {
  removeInstalled();
  install(QLocale(QLocale::English), QStringLiteral("kelvane"), QStringLiteral(":/translations"));
  if (locale.language() != QLocale::English) {
    install(locale, QStringLiteral("kelvane"), QStringLiteral(":/translations"));
  }
  install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace kelvane::ui
