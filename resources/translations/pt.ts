<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="search_hint">
        <source>Search movies, series, anime</source>
        <translation>Pesquise filmes, séries, animes</translation>
    </message>
    <message id="tab_movies">
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message id="tab_series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="tab_anime">
        <source>Anime</source>
        <translation>Animes</translation>
    </message>
    <message id="tab_shorts">
        <source>Short Dramas</source>
        <translation>Dramas curtos</translation>
    </message>
    <message id="tab_world_cup">
        <source>World Cup</source>
        <translation>Copa do Mundo</translation>
    </message>
    <message id="terms_conditions">
        <source>Terms &amp; Conditions</source>
        <translation>Termos e condições</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="uxp">
        <source>User Experience Program</source>
        <translation>Programa de experiência do usuário</translation>
    </message>
    <message id="get_started">
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message id="rating_title">
        <source>Enjoying Pelimora?</source>
        <translation>Está gostando do Pelimora?</translation>
    </message>
    <message id="not_satisfied">
        <source>Not Satisfied</source>
        <translation>Não estou satisfeito</translation>
    </message>
    <message id="love_it">
        <source>Love It!</source>
        <translation>Adorei!</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Assistir agora</translation>
    </message>
    <message id="filter">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="filter_blur">
        <source>Blur</source>
        <translation>Desfocar</translation>
    </message>
    <message id="search_no_match">
        <source>No results for “%1”</source>
        <translation>Nenhum resultado para “%1”</translation>
    </message>
    <message id="subtitle">
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desativadas</translation>
    </message>
    <message id="playback_speed">
        <source>Playback Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="select_subtitle">
        <source>Select Subtitles</source>
        <translation>Selecionar legendas</translation>
    </message>
    <message id="resolution">
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episódios</translation>
    </message>
    <message id="you_may_also_like">
        <source>You May Also Like</source>
        <translation>Você também pode gostar</translation>
    </message>
    <message id="Check for Updates…">
        <source>Check for Updates…</source>
        <translation>Buscar atualizações…</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="System Default">
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message id="✓ System Default">
        <source>✓ System Default</source>
        <translation>✓ Padrão do sistema</translation>
    </message>
    <message id="No content available">
        <source>No content available</source>
        <translation>Nenhum conteúdo disponível</translation>
    </message>
    <message id="World Cup 2026">
        <source>World Cup 2026</source>
        <translation>Copa do Mundo 2026</translation>
    </message>
    <message id="Live streaming guide">
        <source>Live streaming guide</source>
        <translation>Guia de transmissões ao vivo</translation>
    </message>
    <message id="Welcome to Pelimora">
        <source>Welcome to Pelimora</source>
        <translation>Boas-vindas ao Pelimora</translation>
    </message>
    <message id="Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:">
        <source>Before you start, please review and agree to our terms. By continuing, you confirm that you have read and accepted the following:</source>
        <translation>Antes de começar, leia e aceite nossos termos. Ao continuar, você confirma que leu e aceitou o seguinte:</translation>
    </message>
    <message id="Help improve Pelimora by sharing anonymous usage data">
        <source>Help improve Pelimora by sharing anonymous usage data</source>
        <translation>Ajude a melhorar o Pelimora compartilhando dados de uso anônimos</translation>
    </message>
    <message id="How would you rate us?">
        <source>How would you rate us?</source>
        <translation>Como você nos avaliaria?</translation>
    </message>
    <message id="Sorry to hear that">
        <source>Sorry to hear that</source>
        <translation>Sentimos muito por isso</translation>
    </message>
    <message id="Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.">
        <source>Tell us what went wrong so we can make Pelimora better. You can reach us through the feedback channel in Settings.</source>
        <translation>Conte o que deu errado para que possamos melhorar o Pelimora. Você pode falar conosco pelo canal de feedback nos Ajustes.</translation>
    </message>
    <message id="Post">
        <source>Post</source>
        <translation>Publicar</translation>
    </message>
    <message id="Rate us on the App Store">
        <source>Rate us on the App Store</source>
        <translation>Avalie-nos na App Store</translation>
    </message>
    <message id="SafeSearch:">
        <source>SafeSearch:</source>
        <translation>Busca segura:</translation>
    </message>
    <message id="Now Playing">
        <source>Now Playing</source>
        <translation>Tocando agora</translation>
    </message>
    <message id="Native Player">
        <source>Native Player</source>
        <translation>Player nativo</translation>
    </message>
    <message id="This source is unavailable">
        <source>This source is unavailable</source>
        <translation>Esta fonte não está disponível</translation>
    </message>
    <message id="The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).">
        <source>The streaming server rejected the video. Go back and pick another server (vidzee, VidFast, Videasy…).</source>
        <translation>O servidor de streaming recusou o vídeo. Volte e escolha outro servidor (vidzee, VidFast, Videasy…).</translation>
    </message>
    <message id="Back to Web">
        <source>Back to Web</source>
        <translation>Voltar para a Web</translation>
    </message>
    <message id="Retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="search_placeholder">
        <source>Search movies, series...</source>
        <translation>Buscar filmes, séries...</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="recent_searches">
        <source>Recent Searches</source>
        <translation>Buscas recentes</translation>
    </message>
    <message id="previous_page">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="next_page">
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message id="page_number">
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message id="episode_number">
        <source>EP %1</source>
        <translation>Ep. %1</translation>
    </message>
    <message id="open_download_page">
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message id="about_app">
        <source>About Pelimora</source>
        <translation>Sobre o Pelimora</translation>
    </message>
    <message id="quit_app">
        <source>Quit Pelimora</source>
        <translation>Sair do Pelimora</translation>
    </message>
    <message id="view_menu">
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message id="enter_full_screen">
        <source>Enter Full Screen</source>
        <translation>Entrar em tela cheia</translation>
    </message>
    <message id="exit_full_screen">
        <source>Exit Full Screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message id="coming_soon">
        <source>This screen is coming soon.</source>
        <translation>Esta tela chegará em breve.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="update_available_title">
        <source>A new version of Pelimora is available</source>
        <translation>Uma nova versão do Pelimora está disponível</translation>
    </message>
    <message id="update_available_message">
        <source>Pelimora %1 is available; you have %2. Open the download page to get it.</source>
        <translation>O Pelimora %1 está disponível; você tem a %2. Abra a página de download para obtê-la.</translation>
    </message>
    <message id="up_to_date_title">
        <source>You're up to date!</source>
        <translation>Você está atualizado!</translation>
    </message>
    <message id="up_to_date_message">
        <source>Pelimora %1 is currently the newest version available.</source>
        <translation>O Pelimora %1 é a versão mais recente disponível no momento.</translation>
    </message>
    <message id="update_error_title">
        <source>Update Error</source>
        <translation>Erro de atualização</translation>
    </message>
    <message id="update_error_message">
        <source>Pelimora could not check for updates. %1</source>
        <translation>O Pelimora não conseguiu buscar atualizações. %1</translation>
    </message>
    <message id="later">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="skip_this_version">
        <source>Skip This Version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="app_version">
        <source>Version %1 (%2)</source>
        <translation>Versão %1 (%2)</translation>
    </message>
    <message id="Playback failed">
        <source>Playback failed</source>
        <translation>Falha na reprodução</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="OFF">
        <source>OFF</source>
        <translation>Desativadas</translation>
    </message>
    <message id="Unknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="Auto">
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message id="season_number">
        <source>Season %1</source>
        <translation>Temporada %1</translation>
    </message>
    <message id="Back (Ctrl+[)">
        <source>Back (Ctrl+[)</source>
        <translation>Voltar (Ctrl+[)</translation>
    </message>
    <message id="Forward (Ctrl+])">
        <source>Forward (Ctrl+])</source>
        <translation>Avançar (Ctrl+])</translation>
    </message>
    <message id="Reload (Ctrl+R)">
        <source>Reload (Ctrl+R)</source>
        <translation>Recarregar (Ctrl+R)</translation>
    </message>
    <message id="Home">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="Search or enter address">
        <source>Search or enter address</source>
        <translation>Pesquise ou digite um endereço</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="Play in Pelimora Player">
        <source>Play in Pelimora Player</source>
        <translation>Reproduzir no Pelimora Player</translation>
    </message>
    <message id="Ad blocking on">
        <source>Ad blocking on</source>
        <translation>Bloqueio de anúncios ativado</translation>
    </message>
    <message id="Ad blocking off">
        <source>Ad blocking off</source>
        <translation>Bloqueio de anúncios desativado</translation>
    </message>
    <message id="Page failed to load">
        <source>Page failed to load</source>
        <translation>Falha ao carregar a página</translation>
    </message>
    <message id="Could not reach the server.">
        <source>Could not reach the server.</source>
        <translation>Não foi possível contactar o servidor.</translation>
    </message>
    <message id="The server refused the video.">
        <source>The server refused the video.</source>
        <translation>O servidor recusou o vídeo.</translation>
    </message>
    <message id="The player blocked the video: it leads to this computer or the local network.">
        <source>The player blocked the video: it leads to this computer or the local network.</source>
        <translation>O reprodutor bloqueou o vídeo: ele leva a este computador ou à rede local.</translation>
    </message>
    <message id="This video format cannot be played.">
        <source>This video format cannot be played.</source>
        <translation>Este formato de vídeo não pode ser reproduzido.</translation>
    </message>
    <message id="The stream ended unexpectedly.">
        <source>The stream ended unexpectedly.</source>
        <translation>A transmissão terminou inesperadamente.</translation>
    </message>
    <message id="The video could not be loaded.">
        <source>The video could not be loaded.</source>
        <translation>Não foi possível carregar o vídeo.</translation>
    </message>
    <message id="The server could not be found.">
        <source>The server could not be found.</source>
        <translation>Não foi possível encontrar o servidor.</translation>
    </message>
    <message id="The server refused the connection.">
        <source>The server refused the connection.</source>
        <translation>O servidor recusou a ligação.</translation>
    </message>
    <message id="The server took too long to answer.">
        <source>The server took too long to answer.</source>
        <translation>O servidor demorou demasiado a responder.</translation>
    </message>
    <message id="You are not connected to the network.">
        <source>You are not connected to the network.</source>
        <translation>Não está ligado à rede.</translation>
    </message>
    <message id="The server's certificate is not trusted.">
        <source>The server's certificate is not trusted.</source>
        <translation>O certificado do servidor não é fidedigno.</translation>
    </message>
    <message id="This address is not allowed.">
        <source>This address is not allowed.</source>
        <translation>Este endereço não é permitido.</translation>
    </message>
    <message id="The page could not be reached.">
        <source>The page could not be reached.</source>
        <translation>Não foi possível aceder à página.</translation>
    </message>
    <message id="load_failed_unreachable">
        <source>Could not reach the service</source>
        <translation>Não foi possível contactar o serviço</translation>
    </message>
    <message id="load_failed_service">
        <source>The service answered with an error</source>
        <translation>O serviço respondeu com um erro</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>The service's answer could not be read</source>
        <translation>Não foi possível ler a resposta do serviço</translation>
    </message>
    <message id="The page stopped working">
        <source>The page stopped working</source>
        <translation>A página parou de funcionar</translation>
    </message>
</context>
</TS>
